#pragma once

#include "api/orvScene_api.h"

// The renderer's link library implements these two: never reorder or insert.
namespace orv {

class QueryApi {
public:
    // The running renderers as tagged text, or null. The library owns the text.
    virtual const char* running_list() = 0;
    virtual void reserved_1() = 0;
    virtual bool needs_release() = 0;
    virtual void release() = 0;

protected:
    ~QueryApi() = default; // a virtual one would take a slot
};

class LiveLinkInterface {
public:
    virtual ~LiveLinkInterface() = default;
    // The library owns both results, and either may be null.
    virtual orvScene_api* scene_api() = 0;
    virtual QueryApi* query_api() = 0;
};

} // namespace orv
