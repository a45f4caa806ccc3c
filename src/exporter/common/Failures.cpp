/*
 * Turns exceptions and unsaved image paths into sentences and joins them into a single error box.
 * Failures are collected while an action runs, and Report then shows the general sentences first
 * and the images last, shortened to a few names.
 */
#include "common/Failures.h"

#include "api/LightFileFactory.h"

namespace {

std::string CurrentReason()
{
    // Rethrows the exception being handled to find its type. Outside a catch handler this would
    // end the process. bad_alloc is itself a std::exception, so its handler has to stand before
    // the general one.
    try {
        throw;
    } catch (const orv::FileError& error) {
        return error.problem + (" (" + error.reason.message() + ")");
    } catch (const std::bad_alloc&) {
        return "out of memory";
    } catch (const std::exception& error) {
        return error.what();
    } catch (...) {
        return "unknown error";
    }
}

// A read-only folder fails every image of the scene, and the box must still fit on the screen.
std::string UnsavedImagesSentence(const std::vector<WideString>& paths)
{
    // Five paths give: Could not save the images "a", "b", "c" and 2 more.
    const size_t named = std::min<size_t>(paths.size(), 3);
    std::string sentence = paths.size() == 1 ? "Could not save the image" : "Could not save the images";
    for (size_t i = 0; i < named; ++i)
        sentence += (i == 0 ? " \"" : ", \"") + platform::ToUtf8(paths[i]) + '"';
    if (named < paths.size())
        sentence += " and " + std::to_string(paths.size() - named) + " more";
    return sentence + '.';
}

} // namespace

void Failures::AddCurrent(const std::string& activity)
{
    Add(activity + " failed: " + CurrentReason() + ".");
}

bool Failures::HasUnsavedImage(const WideString& path) const
{
    return std::ranges::find(unsavedImages, path) != unsavedImages.end();
}

void Failures::Report(Interface& hostInterface) const
{
    if (!Any())
        return;
    std::string text;
    for (const std::string& sentence : sentences)
        text += sentence + ' ';
    // Every sentence brought a space after it. With no images to follow, the last one goes; Any()
    // has made sure that there is a sentence.
    if (unsavedImages.empty())
        text.pop_back();
    else
        text += UnsavedImagesSentence(unsavedImages);
    platform::ShowErrorBox(hostInterface.GetMAXHWnd(), platform::FromUtf8(text), WIDE("Error"));
}
