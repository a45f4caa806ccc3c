#pragma once

#include "api/orvScene_api.h"

namespace orv {

class orvSceneapi_oo;

// Provides the api for one written scene, and ends the output when it is destroyed.
class LightFactory {
public:
    LightFactory() = default;
    LightFactory(const LightFactory&) = delete;
    LightFactory& operator=(const LightFactory&) = delete;
    virtual ~LightFactory() = 0;

    virtual orvScene_api* api() = 0;
    // Writes whatever must precede the scene.
    virtual void begin_session(orvSceneapi_oo* layer) = 0;
    virtual void close() = 0;
};

inline LightFactory::~LightFactory() = default;

} // namespace orv
