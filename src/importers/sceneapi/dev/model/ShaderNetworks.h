#pragma once

#include "model/orvSceneapi_oo.h"

// Each builder writes numbered shaders and returns the number of the last. An empty path is no texture.
namespace orv {

struct UvScale {
    float u = 1;
    float v = 1;
};

int32_t texture_shader(orvSceneapi_oo& oo, const std::string& path, const Rgb& default_color, bool blend,
                       UvScale scale);

int32_t diffuse_shader(orvSceneapi_oo& oo, const Rgb& color, const std::string& path, bool blend,
                       UvScale scale);

int32_t plastic_shader(orvSceneapi_oo& oo, const Rgb& diffuse, const Rgb& specular,
                       const std::string& diffuse_path, const std::string& specular_path, float roughness,
                       UvScale diffuse_scale, UvScale specular_scale);

int32_t bump_shader(orvSceneapi_oo& oo, int32_t wrapped, const std::string& path, float height,
                    UvScale scale);

int32_t opacity_shader(orvSceneapi_oo& oo, int32_t wrapped, const std::string& path, UvScale scale);

} // namespace orv
