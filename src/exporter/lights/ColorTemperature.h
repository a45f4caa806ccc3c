#pragma once

#include "max/Object.h"
#include "model/Values.h"

// The CIE x, y and z of a black body.
Point3 BlackbodyChromaticity(float kelvin);

// sRGB at half luminance. Components are at most 1 but may be negative; no usable temperature gives white.
orv::Rgb KelvinToRGB(LightscapeLight& light, TimeValue t);
