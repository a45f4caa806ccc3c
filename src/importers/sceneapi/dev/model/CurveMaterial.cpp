/*
 * Writes a chain of three shaders: vertex colour, a randomizer of hue and value, and a diffuse
 * surface. Each link refers to an earlier shader by its number, so the order of writing matters.
 */
#include "model/CurveMaterial.h"

#include "model/orvSceneapi_oo.h"

namespace orv {

CurveMaterial::CurveMaterial(std::string name) : Material(std::move(name))
{
    set_shader_type("orv_diffuse");
}

void CurveMaterial::write_shader(orvSceneapi_oo& oo)
{
    orvScene_api& api = *oo.api();

    // Written even without vertex_color, when the plain colour feeds the randomizer instead.
    const int32_t per_vertex = oo.begin_numbered_shader("vertex_color");
    oo.end_shader();

    const int32_t randomized = oo.begin_numbered_shader("orv_curve_randomize");
    if (vertex_color)
        api.set_shader_id("map", per_vertex);
    else
        api.set("map", ParamType::Float3, color.data());
    oo.set("hue", hue);
    oo.set("value", value);
    oo.end_shader();

    const int32_t surface = oo.begin_numbered_shader("orv_diffuse");
    api.set_shader_id("diffuse", randomized);
    oo.end_shader();

    bind_surface(api, surface);
}

} // namespace orv
