/*
 * Turns the argument words into a CommandLine by eating a span from its front: options first, then
 * the scene, then one or more steps. Take shortens the caller's own span, so each helper leaves
 * the next one exactly the words it did not use. Missing, unknown or malformed words end in
 * Refuse, which throws, so the caller never sees a half-filled result.
 */
#include "host/CommandLine.h"

#include "platform/Files.h"
#include "renderer/System.h"

#include <charconv>

namespace standin {
namespace {

// MenuSystem compares an action's whole name with the text it is given, so the blank at the end of
// "Export Animation " counts.
constexpr struct {
    std::string_view word;
    WideView menuText;
    bool takesFile;
    bool needsRenderer;
} MenuSteps[] = {
    {"export", WIDE("Export"), true, false},      {"animation", WIDE("Export Animation "), true, false},
    {"render", WIDE("Render"), false, true},      {"update", WIDE("Update"), false, true},
    {"settings", WIDE("Settings"), false, false},
};

[[noreturn]] void Refuse(const std::string& problem)
{
    throw std::runtime_error(
        problem + "; usage: qvrhost [--plugin FILE] [--home DIR] [--no-renderer] SCENE.json STEP...");
}

using Arguments = std::span<const WideString>;

WideString Take(Arguments& arguments, const std::string& what)
{
    if (arguments.empty())
        Refuse("missing " + what);
    // The reference leads to the string itself, not into the span, so it still holds after the
    // span has moved on.
    const WideString& first = arguments.front();
    arguments = arguments.subspan(1);
    return first;
}

int Count(const std::string& text)
{
    // Starting at -1 catches what from_chars leaves unwritten: an empty text or one too large for
    // an int ends at the right place but keeps -1, and is refused. "3x" stops before the end, "-3"
    // parses but is negative.
    int count = -1;
    const char* end = text.data() + text.size();
    if (std::from_chars(text.data(), end, count).ptr != end || count < 0)
        Refuse("cancel: \"" + text + "\" is not a count");
    return count;
}

Step TakeStep(Arguments& arguments)
{
    const std::string word = platform::ToUtf8(Take(arguments, "step"));
    if (word == "touch")
        return TouchStep{Take(arguments, "name after touch")};
    if (word == "cancel")
        return CancelStep{Count(platform::ToUtf8(Take(arguments, "count after cancel")))};
    for (const auto& step : MenuSteps) {
        if (step.word == word)
            return PickStep{word, step.menuText,
                            step.takesFile ? std::optional(Take(arguments, "file after " + word))
                                           : std::nullopt,
                            step.needsRenderer};
    }
    Refuse("unknown step \"" + word + '"');
}

} // namespace

CommandLine ParseCommandLine(Arguments arguments)
{
    CommandLine line;
    line.plugin = OwnFolder() / "QVRExpR2019.dle";
    // The first word without "--" ends the options; an option written after the scene is taken for
    // a step and refused as unknown.
    while (!arguments.empty() && arguments.front().starts_with(WIDE("--"))) {
        const std::string option = platform::ToUtf8(Take(arguments, "option"));
        if (option == "--plugin")
            line.plugin = platform::NativePath(Take(arguments, "file after --plugin"));
        else if (option == "--home")
            line.home = platform::NativePath(Take(arguments, "folder after --home"));
        else if (option == "--no-renderer")
            line.withRenderer = false;
        else
            Refuse("unknown option \"" + option + '"');
    }
    line.scene = platform::NativePath(Take(arguments, "scene"));
    // The body runs before the test, so a scene without steps fails with "missing step".
    do
        line.steps.push_back(TakeStep(arguments));
    while (!arguments.empty());
    return line;
}

} // namespace standin
