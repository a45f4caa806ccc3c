#pragma once

#include "link/LiveLinkInterface.h"

namespace orv {

// The first request loads the link library of the renderer whose version lies in min to max, and it stays
// loaded until unload_live_library. Null when there is no library, or it has nothing to hand out.
orvScene_api* get_linked_api(int32_t min, int32_t max);
QueryApi* orv_get_query_api(int32_t min, int32_t max);

void unload_live_library();

} // namespace orv
