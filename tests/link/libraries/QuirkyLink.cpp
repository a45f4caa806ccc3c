// A link library that connects to nothing, built once for each QUIRK.
#include "api/orvScene_api_file.h"
#include "link/LiveLinkInterface.h"
#include "platform/Export.h"

#include <string_view>

extern "C" PLATFORM_IMPORT bool DependencyAccepts();

namespace {

// The build must define QUIRK as a string literal, since it is compared as text below.
constexpr std::string_view Quirk = QUIRK;

// Its destructor is code in this library, so unloading too early crashes.
struct OwnException {
    std::string text = "thrown by the link library";
};

struct Api final : orvScene_api_file {
    Api() : orvScene_api_file(nullptr, true) {}

    bool connect(const char*, int32_t, int32_t) override
    {
        // Decided at compile time: with another quirk the call is discarded, so that build does
        // not have to link against the dependency.
        if constexpr (Quirk == "needs_dependency")
            return DependencyAccepts();
        return true;
    }

    bool disconnect() override
    {
        // The exception leaves this library and reaches the caller while its type and destructor
        // still live here.
        if (Quirk == "disconnect_throws")
            throw OwnException();
        return false;
    }
};

struct Link final : orv::LiveLinkInterface, orv::QueryApi {
    orvScene_api* scene_api() override { return &api; }
    QueryApi* query_api() override { return this; }

    const char* running_list() override
    {
        // A literal lasts as long as the library is loaded, which is why there is nothing to
        // release.
        return "<zephrel_instance><version_major>7</version_major><livelink_port>1</livelink_port>";
    }
    void reserved_1() override {}
    bool needs_release() override { return false; }
    void release() override {}

    Api api;
};

} // namespace

// The C linkage keeps the exported name unmangled, so that it can be looked up by its plain text.
extern "C" PLATFORM_EXPORT orv::LiveLinkInterface* zephrel_live_initialize()
{
    if (Quirk == "initialize_throws")
        throw OwnException();
    return new Link;
}
