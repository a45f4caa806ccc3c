#pragma once

#include "platform/WideText.h"

#include <cstdint>
#include <set>

namespace orv {

enum PortReadResult : int32_t {
    ports_found = 0,
    max_port_missing = -1,
    port_missing = -2,
    renderer_key_missing = -3
};

using running_ports = std::set<int32_t>;

// Finds the installed renderer whose version lies in min to max. Every call searches the registry anew,
// and gives the empty text when it finds nothing.
class RendererLocator {
public:
    static WideString bin_folder(int32_t min, int32_t max, int32_t& version);
    static WideString bin_name(int32_t min, int32_t max);
    static WideString resource_folder(int32_t min, int32_t max);

    // Each port is written only when it could be read.
    static PortReadResult read_live_link_ports(int32_t min, int32_t max, int32_t& port, int32_t& max_port);

    static running_ports parse_running_list(std::string_view list, int32_t min_major);

    static bool launch_renderer(int32_t min, int32_t max);
};

// The number behind the product's name in an installation's path; below 1 when there is none.
int32_t version_from_path(WideView path);

} // namespace orv
