#pragma once

#include "model/Material.h"

namespace orv {

// A colour that varies from curve to curve, by `hue` and `value`.
class CurveMaterial : public Material {
public:
    explicit CurveMaterial(std::string name);

    void write_shader(orvSceneapi_oo& oo) override;

    void set_color(float r, float g, float b) { color = clamped_rgb(r, g, b); }
    void set_vertex_color(bool on) { vertex_color = on; }
    void set_hue(float variation) { hue = variation; }
    void set_value(float variation) { value = variation; }

private:
    Rgb color = InitialColor;
    bool vertex_color = false;
    float value = 0.1f;
    float hue = 0.1f;
};

} // namespace orv
