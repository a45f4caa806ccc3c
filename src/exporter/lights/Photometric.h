/*
 * Maps the host's type codes for photometric lights to the shapes that the exporters distinguish,
 * and reads a light's lumen output.
 */
#pragma once

#include "max/Object.h"

enum PhotometricShape {
    PhotometricPoint,
    PhotometricFlat,
    PhotometricSphere,
    PhotometricTwoRing,
    PhotometricOther
};

inline PhotometricShape ShapeOf(LightscapeLight& light)
{
    switch (light.Type()) {
    case 0x214:
    case 0x215:
        return PhotometricPoint;
    case 0x218:
    case 0x219:
        return PhotometricFlat;
    case 0x21d:
        return PhotometricSphere;
    case 0x21f:
        return PhotometricTwoRing;
    default:
        return PhotometricOther;
    }
}

// Read at time 0, so an animated output is written with its value there.
inline float LumenOf(LightscapeLight& light)
{
    Interval valid(0, 0);
    return light.PowerInLumen(0, valid);
}

// What a light's object and its material are called in the scene.
struct LightNames {
    std::string object;
    std::string material;
};
