/*
 * Declares the mesh light material, which is white with a power of 100 unless the setters change
 * it.
 */
#pragma once

#include "model/Material.h"

namespace orv {

class AreaLightMaterial : public Material {
public:
    explicit AreaLightMaterial(std::string name);

    void write_shader(orvSceneapi_oo& oo) override;

    void set_color(float r, float g, float b) { color = {r, g, b}; }
    void set_lumen(float value);

private:
    Rgb color = {1, 1, 1};
    float power = 100;
    bool lumen = false;
};

} // namespace orv
