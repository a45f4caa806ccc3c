/*
 * Writes a mesh light shader from colour, power and the lumen flag, then binds it as the surface.
 */
#include "model/AreaLightMaterial.h"

#include "model/orvSceneapi_oo.h"

namespace orv {

AreaLightMaterial::AreaLightMaterial(std::string name) : Material(std::move(name))
{
    set_shader_type("orv_mesh_light");
}

void AreaLightMaterial::set_lumen(float value)
{
    // Until this is called, the shader gets power 100 with lumen false.
    power = value;
    lumen = true;
}

void AreaLightMaterial::write_shader(orvSceneapi_oo& oo)
{
    orvScene_api& api = *oo.api();
    api.begin_shader(nullptr, "orv_mesh_light");
    oo.set("color", color.data());
    oo.set("lumen", lumen);
    oo.set("power", saturated_int(power));
    api.end_shader();
    bind_surface(api, api.current_buffer());
}

} // namespace orv
