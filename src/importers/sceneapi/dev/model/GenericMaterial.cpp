/*
 * Builds the surface from the inside out: a diffuse or plastic base, then an optional bump shader
 * around it, then an optional opacity shader around that. The outermost number is what gets bound.
 */
#include "model/GenericMaterial.h"

namespace orv {

GenericMaterial::GenericMaterial(std::string name) : Material(std::move(name))
{
    // Without this the type would stay empty, and write_shader would take the plastic branch.
    pick_shader();
}

void GenericMaterial::set_specular(float r, float g, float b)
{
    specular = clamped_rgb(r, g, b);
    // Even black counts as a specular colour, so set_specular(0, 0, 0) still selects plastic.
    has_specular = true;
    pick_shader();
}

void GenericMaterial::set_specular_texture(std::string path)
{
    specular_texture = std::move(path);
    pick_shader();
}

void GenericMaterial::pick_shader()
{
    set_shader_type(has_specular || !specular_texture.empty() ? "orv_plastic_simple" : "orv_diffuse");
}

void GenericMaterial::write_shader(orvSceneapi_oo& oo)
{
    int32_t surface = shader_type() == "orv_diffuse"
                          ? diffuse_shader(oo, color, diffuse_texture, blend_color, uv_scales.diffuse)
                          : plastic_shader(oo, color, specular, diffuse_texture, specular_texture, roughness,
                                           uv_scales.diffuse, uv_scales.specular);
    // Each wrapper takes the number so far and returns its own.
    if (!bump_texture.empty())
        surface = bump_shader(oo, surface, bump_texture, bump_height, uv_scales.bump);
    if (!opacity_texture.empty())
        surface = opacity_shader(oo, surface, opacity_texture, uv_scales.opacity);
    bind_surface(*oo.api(), surface);
}

} // namespace orv
