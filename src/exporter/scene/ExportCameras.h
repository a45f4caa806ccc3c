#pragma once

#include "max/Math.h"
#include "model/LightCamera.h"

// With a sky image, the camera brings that as its environment, sized to hold the scene's bounds.
std::unique_ptr<orv::LightCamera> NewCamera(const std::string& name, const std::string& skyImage,
                                            const Box3& bounds);
