// The stand-in for the renderer's link library.
#include "link/LiveLinkInterface.h"
#include "platform/Export.h"
#include "renderer/InstallFolder.h"
#include "renderer/LinkedApi.h"

namespace standin {
namespace {

class Query final : public orv::QueryApi {
public:
    const char* running_list() override
    {
        list.clear();
        for (const RunningRenderer& renderer : InstallFolder::Own().RunningRenderers())
            list += "<zephrel_instance><version_major>7</version_major><livelink_port>" +
                    std::to_string(renderer.port) + "</livelink_port></zephrel_instance>";
        return list.c_str();
    }
    void reserved_1() override {}
    bool needs_release() override { return !list.empty(); }
    void release() override { list.clear(); }

private:
    std::string list;
};

class LiveLink final : public orv::LiveLinkInterface {
public:
    orvScene_api* scene_api() override { return &api; }
    orv::QueryApi* query_api() override { return &query; }

private:
    LinkedApi api;
    Query query;
};

} // namespace
} // namespace standin

extern "C" PLATFORM_EXPORT orv::LiveLinkInterface* zephrel_live_initialize()
{
    return new standin::LiveLink;
}
