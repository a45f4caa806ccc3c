/*
 * Carries user actions and scene events into the plug-in and answers its calls from the scene. The
 * constructor makes this object the target of the global services and the bitmap manager, and the
 * destructor clears both, so one Host may live at a time. Pick stores what the save dialog will
 * answer, and the dialog and progress calls made while the action runs read that state.
 */
#include "host/Host.h"

#include "host/HairScripts.h"

#include <numeric>

namespace standin {
namespace {

constexpr int PluginConfigurationFolder = 9;
constexpr int PhotometricAssets = 3;

} // namespace

Host::Host(Scene& scene, WideString configurationFolder, platform::WindowHandle window)
    : scene(scene), configurationFolder(std::move(configurationFolder)), window(window), bitmaps(scene.folder)
{
    SetHostServices(this);
    TheManager = &bitmaps;
}

Host::~Host()
{
    SetHostServices(nullptr);
    TheManager = nullptr;
}

bool Host::Pick(WideView action, std::optional<WideString> file)
{
    // Set before the action runs, because ShowSaveDialog reads it during the action.
    fileToSave = std::move(file);
    const bool found = menus.Pick(action);
    // Ends a countdown that the action did not use up, so that it cannot cancel the next one.
    updatesUntilCancel.reset();
    return found;
}

void Host::SendNodeEvent(NodeEvent event, const std::vector<Animatable*>& objects)
{
    NodeHandles sent(objects.size());
    // Numbers are taken before the objects are appended: with 5 handles held and 2 objects, 5 and
    // 6 are sent, and they index the new entries. Old handles keep their meaning because nothing
    // is removed.
    std::iota(sent.begin(), sent.end(), handles.size());
    handles.insert(handles.end(), objects.begin(), objects.end());
    for (INodeEventCallback* callback : nodeEventCallbacks)
        (callback->*event)(sent);
}

void Host::Notify(int code)
{
    for (const Subscription& subscription : subscriptions) {
        if (subscription.code == code)
            subscription.function(subscription.parameter, nullptr);
    }
}

void Host::ForgetPlugin()
{
    nodeEventCallbacks.clear();
    subscriptions.clear();
    menus.ReleaseActions();
}

void Host::ProgressStart(const WideChar* title, bool showBar, std::uint32_t (*work)(void*), void* argument)
{
    // The work runs while the arguments are evaluated, so it is done even when nobody observes.
    Observe(__func__, title, showBar, work(argument));
    if (showProgress)
        showProgress(0);
}

void Host::ProgressUpdate(int percent, bool showPercent, const WideChar* title)
{
    Observe(__func__, percent, showPercent, title);
    // An empty countdown compares as not greater than 0 and stays empty. After CancelAfter(2), two
    // updates bring it to 0, where it stays and GetCancel answers true.
    if (updatesUntilCancel > 0)
        --*updatesUntilCancel;
    if (showProgress)
        showProgress(percent);
}

void Host::ProgressEnd()
{
    // The bar goes first, so it is gone even if the observer throws.
    if (showProgress)
        showProgress(std::nullopt);
    Observe(__func__);
}

const WideChar* Host::GetDir(int folderCode)
{
    return Answer(folderCode == PluginConfigurationFolder ? configurationFolder.c_str() : WIDE(""), __func__);
}

int Host::GetAssetDirCount(int assetType)
{
    return Answer(assetType == PhotometricAssets ? static_cast<int>(scene.assetDirs.size()) : 0, __func__);
}

const WideChar* Host::GetAssetDir(int index, int /*assetType*/)
{
    return Answer(scene.assetDirs.at(index).c_str(), __func__);
}

bool Host::ShowSaveDialog(platform::WindowHandle /*parent*/, const WideChar* title, WStr& file,
                          WStr& /*folder*/, const FilterList& filters)
{
    Observe(__func__, title, filters.texts.at(0), filters.texts.at(1));
    // On a cancelled dialog the caller's file name stays as it was.
    if (fileToSave)
        file = fileToSave->c_str();
    return fileToSave.has_value();
}

std::uint32_t Host::AddNodeEventCallback(INodeEventCallback* callback, int a, int b, int c)
{
    Observe(__func__, a, b, c);
    nodeEventCallbacks.push_back(callback);
    // The count after adding, so the first callback gets 1.
    return static_cast<std::uint32_t>(nodeEventCallbacks.size());
}

Animatable* Host::ObjectWithHandle(AnimHandle handle)
{
    // An unknown handle answers null, just like that of a deleted object.
    return Answer(handle < handles.size() ? handles[handle] : nullptr, __func__);
}

bool Host::RunScript(const WideChar* script, bool quietErrors, std::optional<bool> logErrors)
{
    if (logErrors)
        Observe(__func__, quietErrors, *logErrors, script);
    else
        Observe(__func__, quietErrors, script);
    return RunHairScript(scene, script);
}

void Host::Subscribe(NotifyFunction function, void* parameter, int code)
{
    Observe(__func__, code);
    subscriptions.push_back({function, parameter, code});
}

void Host::Unsubscribe(NotifyFunction function, void* parameter, int code)
{
    // Erasing happens while the arguments are evaluated, with or without an observer. It removes
    // all equal subscriptions and reports how many.
    Observe(__func__, code, std::erase(subscriptions, Subscription{function, parameter, code}));
}

} // namespace standin
