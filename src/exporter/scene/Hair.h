#pragma once

#include "geometry/CurveSampling.h"

#include <functional>

// The Hair and Fur modifier can only be reached through MAXScript. One script copies each node's hair into a
// spline node that carries the hair's values in a custom attribute, and another deletes those nodes again.

// The spline nodes exist while `work` runs, and are gone afterwards even if it throws.
void WithHairAsSplines(const std::function<void()>& work);

// As it stands, this describes a shape that is not hair.
struct HairValues {
    bool hair = false;
    CurveTaper taper;
    float hue = 10;
    float value = 50;
};

HairValues DetectHair(Object& object, TimeValue t);
