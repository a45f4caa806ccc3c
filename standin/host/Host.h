#pragma once

#include "host/Menus.h"
#include "host/Scene.h"
#include "sdk/HostServices.h"

namespace standin {

// The host in memory, with one open scene. While it lives, the SDK's functions lead here.
class Host final : public Interface8, public HostServices, public LayerManager, public SceneEventManager {
public:
    Host(Scene& scene, WideString configurationFolder, platform::WindowHandle window);
    ~Host() override;
    Host(const Host&) = delete;
    Host& operator=(const Host&) = delete;

    // What the user does.

    // Without a file the save dialog is cancelled. False when the menu has no such action.
    bool Pick(WideView action, std::optional<WideString> file = std::nullopt);
    // Presses Cancel after that many progress updates of the next action.
    void CancelAfter(int updates) { updatesUntilCancel = updates; }
    void Touch(SceneNode& node) { SendNodeEvent(&INodeEventCallback::OnGeometryChanged, {&node}); }

    // What the host does by itself.

    using NodeEvent = void (INodeEventCallback::*)(const NodeHandles&);
    // A null object stands for one that has been deleted.
    void SendNodeEvent(NodeEvent event, const std::vector<Animatable*>& objects);
    void Notify(int code);

    std::function<void(std::optional<int> percent)> showProgress; // nothing: the bar goes away
    MenuSystem menus;

    // What the plug-in calls.

    INode* GetRootNode() override { return Answer(&scene.Root(), __func__); }
    TimeValue GetTime() override { return Answer(scene.time, __func__); }
    void SetTime(TimeValue t, bool redraw) override { scene.time = Answer(t, __func__, t, redraw); }
    Interval GetAnimRange() override { return Answer(scene.range, __func__); }
    void ProgressStart(const WideChar* title, bool showBar, std::uint32_t (*work)(void*),
                       void* argument) override;
    void ProgressUpdate(int percent, bool showPercent, const WideChar* title) override;
    void ProgressEnd() override;
    bool GetCancel() override { return Answer(updatesUntilCancel == 0, __func__); }
    const WideChar* GetDir(int folderCode) override;
    int GetAssetDirCount(int assetType) override;
    const WideChar* GetAssetDir(int index, int assetType) override;
    platform::WindowHandle GetMAXHWnd() override { return Answer(window, __func__); }
    Viewport* ViewportOf(platform::WindowHandle) override { return Answer(nullptr, __func__); }
    ActionManager* Actions() override { return &menus; }
    MenuManager* Menus() override { return &menus; }
    bool ShowSaveDialog(platform::WindowHandle parent, const WideChar* title, WStr& file, WStr& folder,
                        const FilterList& filters) override;

    int LayerCount() override { return Answer(static_cast<int>(scene.layers.size()), __func__); }
    Layer* LayerAt(int index) override { return Answer(&scene.layers.at(index), __func__); }
    std::uint32_t AddNodeEventCallback(INodeEventCallback* callback, int a, int b, int c) override;

    void NoteCall(const char* name) override { Observe(name); }
    Interface8* Core() override { return this; }
    CoreService* Service(InterfaceId id) override
    {
        return Answer(id == LayerManagerId ? this : nullptr, __func__);
    }
    Animatable* ObjectWithHandle(AnimHandle handle) override;
    int TicksPerFrame() override { return Answer(scene.ticksPerFrame, __func__); }
    int MasterUnit() override { return Answer(scene.units, __func__); }
    bool RunScript(const WideChar* script, bool quietErrors, std::optional<bool> logErrors) override;
    IMenu* NewMenu() override { return menus.NewMenu(); }
    IMenuItem* NewMenuItem() override { return menus.NewMenuItem(); }
    SceneEventManager* SceneEvents() override { return this; }
    void Subscribe(NotifyFunction function, void* parameter, int code) override;
    void Unsubscribe(NotifyFunction function, void* parameter, int code) override;

    // Drops everything that leads into a plug-in's code.
    void ForgetPlugin();

private:
    struct Subscription {
        NotifyFunction function;
        void* parameter;
        int code;

        bool operator==(const Subscription&) const = default;
    };

    Scene& scene;
    WideString configurationFolder;
    platform::WindowHandle window;
    Bitmaps bitmaps;
    std::optional<WideString> fileToSave;
    std::optional<int> updatesUntilCancel;
    std::vector<INodeEventCallback*> nodeEventCallbacks;
    std::vector<Subscription> subscriptions;
    std::vector<Animatable*> handles; // a handle is an index
};

} // namespace standin
