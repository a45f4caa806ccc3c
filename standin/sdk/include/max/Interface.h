#pragma once

#include "max/Basics.h"
#include "platform/Window.h"

#include <vector>

class ActionManager;
class INode;
class Layer;
class MenuManager;
class Viewport;

class Interface {
public:
    virtual ~Interface() = default;

    virtual INode* GetRootNode() = 0;
    virtual TimeValue GetTime() = 0;
    virtual void SetTime(TimeValue t, bool redraw) = 0;
    virtual Interval GetAnimRange() = 0;

    virtual void ProgressStart(const WideChar* title, bool showBar, std::uint32_t (*work)(void*),
                               void* argument) = 0;
    virtual void ProgressUpdate(int percent, bool showPercent, const WideChar* title) = 0;
    virtual void ProgressEnd() = 0;
    virtual bool GetCancel() = 0;

    virtual const WideChar* GetDir(int folderCode) = 0;
    virtual int GetAssetDirCount(int assetType) = 0;
    virtual const WideChar* GetAssetDir(int index, int assetType) = 0;

    virtual platform::WindowHandle GetMAXHWnd() = 0;
    virtual Viewport* ViewportOf(platform::WindowHandle window) = 0;
    virtual ActionManager* Actions() = 0;
    virtual MenuManager* Menus() = 0;
};

struct FilterList {
    void Append(const WideChar* text) { texts.emplace_back(text); }

    std::vector<WideString> texts; // a label and a pattern in turn
};

class Interface8 : public Interface {
public:
    // False when the user cancels.
    virtual bool ShowSaveDialog(platform::WindowHandle parent, const WideChar* title, WStr& file,
                                WStr& folder, const FilterList& filters) = 0;
};

struct InterfaceId {
    std::uint32_t a, b;
    bool operator==(const InterfaceId&) const = default;
};

class CoreService {
public:
    virtual ~CoreService() = default;
};

class LayerManager : public CoreService {
public:
    virtual int LayerCount() = 0;
    virtual Layer* LayerAt(int index) = 0;
};

MAX_SDK_API Interface* GetCOREInterface();
MAX_SDK_API Interface8* GetCOREInterface8();
MAX_SDK_API CoreService* GetCOREInterface(InterfaceId id);

MAX_SDK_API int GetTicksPerFrame();
MAX_SDK_API void GetMasterUnitInfo(int* type, float* scale);
MAX_SDK_API void CenterWindow(platform::WindowHandle window, platform::WindowHandle parent);

MAX_SDK_API bool ExecuteMAXScriptScript(const WideChar* script, bool quietErrors, void* result);

// From host 2019 on.
MAX_SDK_API bool ExecuteMAXScriptScript(const WideChar* script, bool quietErrors, void* result,
                                        bool logErrors);

namespace MaxSDK::Util {

// From host 2019 on.
MAX_SDK_API std::uint32_t GetPrivateProfileStringW(const WideChar* section, const WideChar* key,
                                                   const WideChar* fallback, WideChar* buffer,
                                                   std::uint32_t size, const WideChar* path);
MAX_SDK_API bool WritePrivateProfileStringW(const WideChar* section, const WideChar* key,
                                            const WideChar* value, const WideChar* path);

} // namespace MaxSDK::Util
