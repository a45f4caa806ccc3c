/*
 * Hands out a renderer api that comes from the installed link library and is connected to a port
 * on this machine. api() connects on demand and reuses the connection until close(). Connecting
 * first tries renderers that already run; if none can be reached, it launches one and polls for
 * its port. After a failed connection linked_api stays set, so the next api() or close()
 * disconnects and unloads before anything is loaded again.
 */
#include "link/LightLinkFactory.h"

#include "link/Log.h"
#include "link/utilities.h"
#include "link/zephrellive_loader.h"

#include <stdexcept>
#include <utility>

namespace orv {
namespace {

// The install versions that have a usable link library, and those that register a port.
constexpr int32_t MinLibraryVersion = 6;
constexpr int32_t MinPortVersion = 5;
constexpr int32_t MaxVersion = 20;

constexpr int LaunchWaits = 20;
constexpr uint32_t LaunchWaitMilliseconds = 1000;
constexpr int32_t AttemptsAfterLaunch = 5;

PortReadResult read_registered_port(int32_t& port)
{
    int32_t max_port = -1;
    return RendererLocator::read_live_link_ports(MinPortVersion, MaxVersion, port, max_port);
}

// False when the library throws. Its exception ends here, before the library is unloaded.
bool disconnect(orvScene_api& api)
{
    try {
        api.disconnect();
        return true;
    } catch (...) {
        return false;
    }
}

} // namespace

LightLinkFactory::~LightLinkFactory()
{
    try {
        close();
    } catch (const std::exception&) {
        // Whoever needs to know calls close first.
    }
}

orvScene_api* LightLinkFactory::api()
{
    if (!connected) {
        // Ends what a failed attempt left behind, since connect_to_renderer overwrites linked_api.
        close();
        connected = connect_to_renderer();
    }
    if (!connected)
        throw std::runtime_error("could not initialize and connect to Zephrel");
    return linked_api;
}

void LightLinkFactory::close()
{
    connected = false;
    if (!linked_api)
        return;
    // Disconnecting runs library code, so it must come before the unload. The pointer is cleared
    // first, so a second close after a throw returns early.
    const bool disconnected = disconnect(*std::exchange(linked_api, nullptr));
    unload_live_library();
    if (!disconnected)
        throw std::runtime_error("could not disconnect from Zephrel");
}

bool LightLinkFactory::connect_to_renderer()
{
    linked_api = get_linked_api(MinLibraryVersion, MaxVersion);
    if (!linked_api)
        throw std::runtime_error("Could not get a linked api");
    linked_api->set_id(link_id);

    QueryApi* query = orv_get_query_api(MinLibraryVersion, MaxVersion);
    const running_ports running = list_running(query);
    const bool reached =
        (try_running_first && connect_to_running(running)) || launch_and_connect(query, running);
    // Not earlier: launch_and_connect still polls running_list through this query.
    if (query && query->needs_release())
        query->release();
    return reached;
}

running_ports LightLinkFactory::list_running(QueryApi* query) const
{
    const char* text = query ? query->running_list() : nullptr;
    if (!text)
        return {};
    const std::string list = text;
    LINK_LOG(Debug) << "running_zephrel_list: " << list;
    return RendererLocator::parse_running_list(list, min_version);
}

bool LightLinkFactory::connect_to_running(const running_ports& running)
{
    if (running.empty()) {
        int32_t port = -1;
        const PortReadResult result = read_registered_port(port);
        // Only the first port is needed here, so a missing upper port does no harm.
        return (result == ports_found || result == max_port_missing) && connect(port, 1);
    }
    // Prefers the renderer used last, otherwise the highest port, as the set is sorted: with 4000
    // and 4010 running and last_port -1, it takes 4010. A refusal throws instead of returning
    // false, so no further renderer is launched.
    if (!connect(running.contains(last_port) ? last_port : *running.rbegin(), 1))
        throw std::runtime_error("Connection failed, presumed rejected by Zephrel");
    return true;
}

bool LightLinkFactory::launch_and_connect(QueryApi* query, const running_ports& running)
{
    if (!RendererLocator::launch_renderer(min_version, MaxVersion))
        return false;

    int32_t port = query ? wait_for_new_port(*query, running).value_or(-1) : -1;
    // Without a new port the registered one is tried once here, and then with more attempts below.
    if (port < 1) {
        if (read_registered_port(port) != ports_found)
            return false;
        if (connect(port, 1))
            return true;
    }
    return port >= 1 && connect(port, AttemptsAfterLaunch);
}

// Polls up to 20 times, one second apart, and sleeps first to give the launched process time. A
// port that was not in the list before the launch counts as the new renderer's.
std::optional<int32_t> LightLinkFactory::wait_for_new_port(QueryApi& query,
                                                           const running_ports& running) const
{
    for (int pass = 0; pass < LaunchWaits; ++pass) {
        sleep_ms(LaunchWaitMilliseconds);
        const char* list = query.running_list();
        for (const int32_t port : RendererLocator::parse_running_list(list ? list : "", min_version)) {
            if (!running.contains(port))
                return port;
        }
    }
    return std::nullopt;
}

bool LightLinkFactory::connect(int32_t port, int32_t attempts)
{
    if (!linked_api->connect("127.0.0.1", port, attempts))
        return false;
    // Survives close(), so a later reconnect prefers the same renderer.
    last_port = port;
    return true;
}

} // namespace orv
