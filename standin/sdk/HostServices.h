#pragma once

#include "max/Bitmap.h"
#include "max/Events.h"
#include "max/Interface.h"
#include "max/Menus.h"

#include <optional>

// What stands behind the SDK's free functions. For hosts only: no plug-in includes this.
class HostServices {
public:
    virtual ~HostServices() = default;

    // Lets the host see the calls that the SDK serves by itself.
    virtual void NoteCall(const char* name) = 0;

    virtual Interface8* Core() = 0;
    virtual CoreService* Service(InterfaceId id) = 0;
    virtual Animatable* ObjectWithHandle(AnimHandle handle) = 0;
    virtual int TicksPerFrame() = 0;
    virtual int MasterUnit() = 0;
    virtual bool RunScript(const WideChar* script, bool quietErrors, std::optional<bool> logErrors) = 0;

    virtual IMenu* NewMenu() = 0;
    virtual IMenuItem* NewMenuItem() = 0;
    virtual SceneEventManager* SceneEvents() = 0;
    virtual void Subscribe(NotifyFunction function, void* parameter, int code) = 0;
    virtual void Unsubscribe(NotifyFunction function, void* parameter, int code) = 0;
};

MAX_SDK_API void SetHostServices(HostServices* services);
