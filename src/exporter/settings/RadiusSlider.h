#pragma once

#include "platform/WideText.h"

// The slider for the curve-radius multiplier: logarithmic, from about 0.1 to 10.
inline constexpr int FirstSliderPosition = 1;
inline constexpr int LastSliderPosition = 100;

float MultiplierAt(int position);
int NearestSliderPosition(float multiplier);
WideString MultiplierLabel(float multiplier);
