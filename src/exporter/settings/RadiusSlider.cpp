/*
 * Converts between slider positions and multipliers along an exponential curve, and formats the
 * label.
 */
#include "settings/RadiusSlider.h"

#include <charconv>
#include <cmath>

float MultiplierAt(int position)
{
    // Each step multiplies by about 1.047: position 1 gives 0.105, 50 about 1, and 100 about 10.
    return std::exp(static_cast<float>(position) * 0.0460705f) * 0.0998124f;
}

int NearestSliderPosition(float multiplier)
{
    const auto distance = [multiplier](int position) {
        return std::abs(MultiplierAt(position) - multiplier);
    };
    int position = FirstSliderPosition;
    // The curve only rises, so the search can stop once the next position is no closer.
    while (position < LastSliderPosition && distance(position + 1) < distance(position))
        ++position;
    return position;
}

WideString MultiplierLabel(float multiplier)
{
    char text[64];
    char* end =
        std::to_chars(text, std::end(text), multiplier, std::chars_format::fixed, multiplier < 0.5f ? 2 : 1)
            .ptr;
    return {text, end};
}
