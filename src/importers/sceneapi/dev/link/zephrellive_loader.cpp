#include "link/zephrellive_loader.h"

#include "link/Log.h"
#include "link/RendererLocator.h"
#include "link/utilities.h"
#include "platform/Library.h"

#include <utility>

namespace orv {
namespace {

struct zephrel_live_loader {
    // In this order, because the interface's destructor is code in the library.
    std::unique_ptr<platform::Library> module_handle;
    std::unique_ptr<LiveLinkInterface> live_interface;
};

// Not a smart pointer: Windows forbids freeing a library while it unloads ours.
zephrel_live_loader* loader = nullptr;

void log_path(const WideString& path)
{
    LINK_LOG(Debug4) << platform::LowBytes(path);
}

// Never the current folder: it is usually the open scene's, which may come from anyone.
std::unique_ptr<platform::Library> open_first_library(const WideString& bin_folder, int32_t version)
{
    const WideString base = version >= 6 ? WIDE("orvzephrellive6_") : WIDE("orvzephrellive");
    for (const WideChar* ending : {WIDE("32.so"), WIDE("64.so")}) {
        if (auto library = platform::OpenLibrary(join_path(bin_folder, base + ending)))
            return library;
    }
    return nullptr;
}

// A throw counts as a null result, and ends here: the exception needs the library's code.
LiveLinkInterface* initialize_library(const platform::Library& library)
{
    auto* initialize = library.Find<LiveLinkInterface*()>("zephrel_live_initialize");
    try {
        return initialize ? initialize() : nullptr;
    } catch (...) {
        return nullptr;
    }
}

bool load_live_library(zephrel_live_loader& record, int32_t min, int32_t max)
{
    int32_t version = -1;
    const WideString folder = RendererLocator::bin_folder(min, max, version);
    if (folder.empty())
        return false;
    log_path(folder);

    record.module_handle = open_first_library(folder, version);
    const platform::Library* library = record.module_handle.get();
    LINK_LOG(Debug4) << "initialize shared handle: " << pointer_text(library ? library->Handle() : nullptr);
    if (!library) {
        LINK_LOG(Warning) << "NO shared handle";
        return false;
    }

    record.live_interface.reset(initialize_library(*library));
    LINK_LOG(Debug4) << "Zephrel live: " << pointer_text(record.live_interface.get());
    return record.live_interface != nullptr;
}

LiveLinkInterface* loaded_interface(int32_t min, int32_t max)
{
    if (!loader) {
        loader = new zephrel_live_loader;
        if (!load_live_library(*loader, min, max))
            unload_live_library();
    }
    return loader ? loader->live_interface.get() : nullptr;
}

} // namespace

orvScene_api* get_linked_api(int32_t min, int32_t max)
{
    LiveLinkInterface* live = loaded_interface(min, max);
    return live ? live->scene_api() : nullptr;
}

QueryApi* orv_get_query_api(int32_t min, int32_t max)
{
    LINK_LOG(Debug4) << "orv_get_query_api -> zephrel_live_loader: " << pointer_text(loader);
    LiveLinkInterface* live = loaded_interface(min, max);
    return live ? live->query_api() : nullptr;
}

void unload_live_library()
{
    delete std::exchange(loader, nullptr);
}

} // namespace orv
