#pragma once

#include "lights/Photometric.h"
#include "model/orvSceneapi_oo.h"

// Each writes the emitter as a glowing mesh, in the light's own coordinates.
void ExportFlatAreaLight(LightscapeLight& light, orv::orvSceneapi_oo& oo, TimeValue t,
                         const LightNames& names);
void ExportTwoRingAreaLight(LightscapeLight& light, orv::orvSceneapi_oo& oo, TimeValue t,
                            const LightNames& names);
void ExportSphereAreaLight(LightscapeLight& light, orv::orvSceneapi_oo& oo, TimeValue t,
                           const LightNames& names);
