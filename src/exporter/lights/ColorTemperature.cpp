/*
 * Turns a light's colour temperature into an sRGB colour. BlackbodyChromaticity weights the Planck
 * spectrum with the observer's curves at 40 wavelengths and normalises the sums. KelvinToRGB gives
 * that chromaticity a fixed luminance, takes it through a matrix to linear RGB and encodes each
 * component, so the colour says nothing of the light's power.
 */
#include "lights/ColorTemperature.h"

namespace {

// The CIE 1931 2 degree standard observer.
constexpr struct {
    float wavelength; // metres
    Point3 matching;
} Observer[] = {
    {380e-9f, {0.0014f, 0.0000f, 0.0065f}}, {390e-9f, {0.0042f, 0.0001f, 0.0201f}},
    {400e-9f, {0.0143f, 0.0004f, 0.0679f}}, {410e-9f, {0.0435f, 0.0012f, 0.2074f}},
    {420e-9f, {0.1344f, 0.0040f, 0.6456f}}, {430e-9f, {0.2839f, 0.0116f, 1.3856f}},
    {440e-9f, {0.3483f, 0.0230f, 1.7471f}}, {450e-9f, {0.3362f, 0.0380f, 1.7721f}},
    {460e-9f, {0.2908f, 0.0600f, 1.6692f}}, {470e-9f, {0.1954f, 0.0910f, 1.2876f}},
    {480e-9f, {0.0956f, 0.1390f, 0.8130f}}, {490e-9f, {0.0320f, 0.2080f, 0.4652f}},
    {500e-9f, {0.0049f, 0.3230f, 0.2720f}}, {510e-9f, {0.0093f, 0.5030f, 0.1582f}},
    {520e-9f, {0.0633f, 0.7100f, 0.0782f}}, {530e-9f, {0.1655f, 0.8620f, 0.0422f}},
    {540e-9f, {0.2904f, 0.9540f, 0.0203f}}, {550e-9f, {0.4334f, 0.9950f, 0.0087f}},
    {560e-9f, {0.5945f, 0.9950f, 0.0039f}}, {570e-9f, {0.7621f, 0.9520f, 0.0021f}},
    {580e-9f, {0.9163f, 0.8700f, 0.0017f}}, {590e-9f, {1.0263f, 0.7570f, 0.0011f}},
    {600e-9f, {1.0622f, 0.6310f, 0.0008f}}, {610e-9f, {1.0026f, 0.5030f, 0.0003f}},
    {620e-9f, {0.8544f, 0.3810f, 0.0002f}}, {630e-9f, {0.6424f, 0.2650f, 0.0000f}},
    {640e-9f, {0.4479f, 0.1750f, 0.0000f}}, {650e-9f, {0.2835f, 0.1070f, 0.0000f}},
    {660e-9f, {0.1649f, 0.0610f, 0.0000f}}, {670e-9f, {0.0874f, 0.0320f, 0.0000f}},
    {680e-9f, {0.0468f, 0.0170f, 0.0000f}}, {690e-9f, {0.0227f, 0.0082f, 0.0000f}},
    {700e-9f, {0.0114f, 0.0041f, 0.0000f}}, {710e-9f, {0.0058f, 0.0021f, 0.0000f}},
    {720e-9f, {0.0029f, 0.0010f, 0.0000f}}, {730e-9f, {0.0014f, 0.0005f, 0.0000f}},
    {740e-9f, {0.0007f, 0.0002f, 0.0000f}}, {750e-9f, {0.0003f, 0.0001f, 0.0000f}},
    {760e-9f, {0.0002f, 0.0001f, 0.0000f}}, {770e-9f, {0.0001f, 0.0000f, 0.0000f}},
};

// The exponential is computed in double. At a very low temperature, such as 10 K, it overflows to
// infinity and the result is 0.
float PlanckRadiation(float wavelength, float kelvin)
{
    constexpr double c1 = 3.741832e-16; // W m^2
    constexpr double c2 = 0.01438786;   // m K
    return static_cast<float>(c1 * std::pow(double{wavelength}, -5.0) /
                              (std::exp(c2 / (wavelength * kelvin)) - 1));
}

// Negative input takes the linear branch, so pow never gets a negative base, which would give NaN.
float EncodeSrgb(float linear)
{
    return linear > 0.0031308f ? 1.055f * std::pow(linear, 1 / 2.4f) - 0.055f : 12.92f * linear;
}

} // namespace

Point3 BlackbodyChromaticity(float kelvin)
{
    Point3 sum;
    for (const auto& sample : Observer)
        sum += sample.matching * PlanckRadiation(sample.wavelength, kelvin);
    // Dividing by the total makes x + y + z equal 1. If there is no radiation at all, the zero sum
    // is returned undivided.
    const float total = (sum.y + sum.x) + sum.z;
    return total > 0 ? sum * (1 / total) : sum;
}

orv::Rgb KelvinToRGB(LightscapeLight& light, TimeValue t)
{
    constexpr orv::Rgb White = {1, 1, 1};
    Interval valid(0, 0);
    const float kelvin = light.ColorTemperature(t, valid);
    // Written as a negation so that NaN gives white too.
    if (!(kelvin > 0))
        return White;

    const Point3 chromaticity = BlackbodyChromaticity(kelvin);
    const float x = chromaticity.x, y = chromaticity.y;
    // Scales to Y = 0.5: x = y = 1/3 gives X = Z = 0.5 and a linear red of 1.620 - 0.769 - 0.249 =
    // 0.602, encoded as about 0.80. A y of 0 makes these infinite or NaN, which the loop below
    // turns into white.
    const float X = (x * 50 / y) / 100;
    const float Z = ((1 - x - y) * 50 / y) / 100;

    // The middle constants are the matrix's Y column times the luminance 0.5.
    orv::Rgb color = {(3.240479f * X - 0.768575f) - 0.498535f * Z,
                      (0.937996f - 0.969256f * X) + 0.041556f * Z,
                      (0.055648f * X - 0.1020215f) + 1.057311f * Z};
    for (float& component : color) {
        if (!std::isfinite(component))
            return White;
        component = std::min(EncodeSrgb(component), 1.0f);
    }
    return color;
}
