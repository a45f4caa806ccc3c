#pragma once

#include "lights/Photometric.h"
#include "max/Interface.h"
#include "model/orvSceneapi_oo.h"

void ExportOmniLight(GenLight& light, orv::orvSceneapi_oo& oo, TimeValue t, const LightNames& names);

// A web light if its IES file can be found, otherwise a plain point.
void ExportPhotometricPointLight(LightscapeLight& light, Interface& hostInterface, orv::orvSceneapi_oo& oo,
                                 TimeValue t, const LightNames& names);
