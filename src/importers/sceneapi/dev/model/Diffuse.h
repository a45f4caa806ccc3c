/*
 * A material with one colour, clamped to 0..1 on setting, that can take its diffuse input from
 * vertex colours instead.
 */
#pragma once

#include "model/Material.h"

namespace orv {

class Diffuse : public Material {
public:
    explicit Diffuse(std::string name);

    void write_shader(orvSceneapi_oo& oo) override;

    void set_color(float r, float g, float b) { color = clamped_rgb(r, g, b); }
    void set_vertex_color(bool on) { vertex_color = on; }

private:
    Rgb color = InitialColor;
    bool vertex_color = false;
};

} // namespace orv
