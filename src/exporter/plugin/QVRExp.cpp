/*
 * Starts and stops the plug-in. StartPlugin creates the options, then the callback that shares
 * them, and only then the menu and the node events, which both need the callback.
 */
#include "plugin/QVRExp.h"

#include "plugin/Menu.h"

namespace {

// From this version on the host reloads its menus while it runs, and tells us before and after.
constexpr bool HostReloadsMenus = HOST_VERSION >= 2018;

constexpr struct {
    int code;
    NotifyFunction function;
} MenuNotifications[] = {{245, OnMenuInstallNotify}, {240, OnMenuRemoveNotify}, {241, OnMenuInstallNotify}};

constexpr uint32_t KeepLoaded = 0;

} // namespace

uint32_t QVRExp::StartPlugin()
{
    Interface* hostInterface = Max();
    options = std::make_shared<Orv::Options>(hostInterface);
    callback = new Callback(hostInterface, options);
    if constexpr (HostReloadsMenus) {
        for (const auto& notification : MenuNotifications)
            RegisterNotification(notification.function, this, notification.code);
    }
    InstallMenu(*this);
    GetISceneEventManager()->AddNodeEventCallback(callback, 0, 0, 0);
    return KeepLoaded;
}

void QVRExp::StopPlugin()
{
    if constexpr (HostReloadsMenus) {
        // Takes the same function, pointer and code as the registration, which is why both loops
        // read one table.
        for (const auto& notification : MenuNotifications)
            UnRegisterNotification(notification.function, this, notification.code);
        // On older hosts the menu is left in place here.
        RemoveMenu(*this);
    }
}
