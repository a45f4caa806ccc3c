#include "HostServices.h"

#include "platform/Files.h"
#include "platform/Profile.h"

namespace {

HostServices* host = nullptr;

WideString ResourceText(platform::ModuleHandle module, unsigned id)
{
    WideChar text[256];
    return platform::LoadResourceString(module, id, text) ? text : WideString();
}

} // namespace

BitmapManager* TheManager = nullptr;

void SetHostServices(HostServices* services)
{
    host = services;
}

void* HostHeapObject::operator new(std::size_t size)
{
    return ::operator new(size);
}

void HostHeapObject::operator delete(void* memory)
{
    ::operator delete(memory);
}

bool WStr::EndsWith(WideView ending, bool caseSensitive) const
{
    const auto fold = [caseSensitive](WideChar c) {
        return !caseSensitive && c >= 'A' && c <= 'Z' ? c + 'a' - 'A' : c;
    };
    return text.size() >= ending.size() &&
           std::ranges::equal(WideView(text).substr(text.size() - ending.size()), ending, {}, fold, fold);
}

ActionTable::ActionTable(std::uint32_t id, std::uint32_t contextId, const WStr& name, void* /*accelerators*/,
                         int count, const ActionDescription* descriptions, platform::ModuleHandle module)
    : id(id), contextId(contextId), name(name)
{
    for (const ActionDescription& row : std::span(descriptions, count))
        actions.push_back({row.id, ResourceText(module, row.description), ResourceText(module, row.name)});
}

const ActionItem* ActionTable::ActionWithId(int actionId) const
{
    const auto found = std::ranges::find(actions, actionId, &ActionItem::id);
    return found == actions.end() ? nullptr : &*found;
}

Animatable* Animatable::GetAnimByHandle(AnimHandle handle)
{
    return host->ObjectWithHandle(handle);
}

Interface* GetCOREInterface()
{
    return host->Core();
}

Interface8* GetCOREInterface8()
{
    return host->Core();
}

CoreService* GetCOREInterface(InterfaceId id)
{
    return host->Service(id);
}

int GetTicksPerFrame()
{
    return host->TicksPerFrame();
}

void GetMasterUnitInfo(int* type, float* scale)
{
    *type = host->MasterUnit();
    *scale = 1;
}

bool ExecuteMAXScriptScript(const WideChar* script, bool quietErrors, void* /*result*/)
{
    return host->RunScript(script, quietErrors, std::nullopt);
}

bool ExecuteMAXScriptScript(const WideChar* script, bool quietErrors, void* /*result*/, bool logErrors)
{
    return host->RunScript(script, quietErrors, logErrors);
}

IMenu* GetIMenu()
{
    return host->NewMenu();
}

IMenuItem* GetIMenuItem()
{
    return host->NewMenuItem();
}

SceneEventManager* GetISceneEventManager()
{
    return host->SceneEvents();
}

void RegisterNotification(NotifyFunction function, void* parameter, int code)
{
    host->Subscribe(function, parameter, code);
}

void UnRegisterNotification(NotifyFunction function, void* parameter, int code)
{
    host->Unsubscribe(function, parameter, code);
}

namespace MaxSDK::Util {

Path Path::GetResolvedAbsolutePath() const
{
    return text.empty() ? *this
                        : Path(platform::PathText(absolute(platform::NativePath(text)).lexically_normal()));
}

std::uint32_t GetPrivateProfileStringW(const WideChar* section, const WideChar* key, const WideChar* fallback,
                                       WideChar* buffer, std::uint32_t size, const WideChar* path)
{
    host->NoteCall(__func__);
    return platform::ReadIniValue(section, key, fallback, buffer, size, path);
}

bool WritePrivateProfileStringW(const WideChar* section, const WideChar* key, const WideChar* value,
                                const WideChar* path)
{
    host->NoteCall(__func__);
    return platform::WriteIniValue(section, key, value, path);
}

} // namespace MaxSDK::Util
