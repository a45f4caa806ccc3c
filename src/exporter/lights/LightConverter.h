#pragma once

#include "lights/Photometric.h"
#include "max/Interface.h"
#include "max/Node.h"
#include "model/orvSceneapi_oo.h"

struct LightOptions {
    bool PhotometricLights;
    bool SkyLights;
};

// Serves one written scene, whose lights it numbers.
class LightConverter {
public:
    LightConverter(LightOptions options, Interface& hostInterface)
        : options(options), hostInterface(&hostInterface)
    {}

    void ConvertLight(INode& node, orv::orvSceneapi_oo& oo, TimeValue t);

    std::string environmentPath; // the image of the last sky light that had one

private:
    void ConvertPhotometricLight(LightscapeLight& light, orv::orvSceneapi_oo& oo, TimeValue t,
                                 const LightNames& names);
    void RememberSkyImage(Object& sky, TimeValue t);

    LightOptions options;
    Interface* hostInterface;
    int32_t lightCounter = 0;
};
