/*
 * Describes a surface by colours, texture paths and scales, and keeps the shader type in step with
 * them. The two specular setters pick the type again, because either a specular colour or a
 * specular texture turns diffuse into plastic.
 */
#pragma once

#include "model/Material.h"
#include "model/ShaderNetworks.h"

namespace orv {

// A diffuse or plastic surface with up to four image textures.
class GenericMaterial : public Material {
public:
    explicit GenericMaterial(std::string name);

    void write_shader(orvSceneapi_oo& oo) override;

    void set_color(float r, float g, float b) { color = clamped_rgb(r, g, b); }
    void set_specular(float r, float g, float b);
    void set_diffuse_texture(std::string path) { diffuse_texture = std::move(path); }
    // An empty path goes back to diffuse, unless a specular colour has been set.
    void set_specular_texture(std::string path);
    void set_bump_texture(std::string path) { bump_texture = std::move(path); }
    void set_opacity_texture(std::string path) { opacity_texture = std::move(path); }
    void set_bump_height(float height) { bump_height = height; }

private:
    void pick_shader();

    Rgb color = InitialColor;
    Rgb specular = {0, 0, 0};
    bool has_specular = false;
    // Reaches the diffuse network only; the plastic one has blending off.
    bool blend_color = false;
    std::string diffuse_texture;
    std::string specular_texture;
    std::string bump_texture;
    std::string opacity_texture;
    struct {
        UvScale diffuse, specular, bump, opacity;
    } uv_scales;
    float bump_height = 0.1f;
    // Used by the plastic network only.
    float roughness = 0;
};

} // namespace orv
