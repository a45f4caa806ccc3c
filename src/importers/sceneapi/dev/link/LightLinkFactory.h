#pragma once

#include "api/LightFactory.h"
#include "link/LiveLinkInterface.h"
#include "link/RendererLocator.h"

#include <optional>

namespace orv {

// Provides an api that is connected to a renderer, which it launches if need be.
class LightLinkFactory final : public LightFactory {
public:
    ~LightLinkFactory() override;

    // May wait 20 seconds for a launched renderer. Throws std::runtime_error when there is no connection.
    orvScene_api* api() override;
    void begin_session(orvSceneapi_oo* /*layer*/) override {}
    // Always unloads the library. Throws std::runtime_error when that library's disconnect threw.
    void close() override;

private:
    bool connect_to_renderer();
    running_ports list_running(QueryApi* query) const;
    bool connect_to_running(const running_ports& running);
    bool launch_and_connect(QueryApi* query, const running_ports& running);
    std::optional<int32_t> wait_for_new_port(QueryApi& query, const running_ports& running) const;
    bool connect(int32_t port, int32_t attempts);

    orvScene_api* linked_api = nullptr; // also set after a failed connection, which close still has to end
    bool connected = false;
    bool try_running_first = true;
    int32_t min_version = 7;
    int32_t last_port = -1;
    int32_t link_id = -1;
};

} // namespace orv
