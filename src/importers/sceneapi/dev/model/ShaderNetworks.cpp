/*
 * Builds shader networks as a series of numbered blocks. Inputs are written and closed first, and
 * the shader that uses them then refers to their numbers. Wrappers such as bump and opacity take
 * the number of a finished shader and return that of a new outer one, so the caller has to carry
 * on with the returned number.
 */
#include "model/ShaderNetworks.h"

#include <optional>

namespace orv {
namespace {

// Shared by all the textures written here, so that their projections agree.
constexpr int32_t UvProjection = 4;

void set_scale(orvSceneapi_oo& oo, UvScale scale)
{
    oo.set("uv_scale_u", scale.u);
    oo.set("uv_scale_v", scale.v);
}

// Leaves the shader open so that the caller can add keys of its own; the caller must then call
// end_shader.
int32_t begin_texture(orvSceneapi_oo& oo, const char* type, const std::string& path, UvScale scale)
{
    const int32_t texture = oo.begin_numbered_shader(type);
    oo.set("uv_projection", UvProjection);
    oo.set("texture", path);
    set_scale(oo, scale);
    return texture;
}

// Writes nothing and uses up no number when the path is empty.
std::optional<int32_t> optional_texture(orvSceneapi_oo& oo, const std::string& path, const Rgb& color,
                                        bool blend, UvScale scale)
{
    if (path.empty())
        return std::nullopt;
    return texture_shader(oo, path, color, blend, scale);
}

// Without a texture the key gets no link, and the plain colour set by the caller stands alone.
void link_texture(orvSceneapi_oo& oo, const char* key, std::optional<int32_t> texture)
{
    if (texture)
        oo.api()->set_shader_id(key, *texture);
}

} // namespace

int32_t texture_shader(orvSceneapi_oo& oo, const std::string& path, const Rgb& default_color, bool blend,
                       UvScale scale)
{
    const int32_t texture = begin_texture(oo, "texture2_rgb", path, scale);
    oo.set("blend_color", blend);
    oo.set("default_color", default_color.data());
    oo.end_shader();
    return texture;
}

int32_t diffuse_shader(orvSceneapi_oo& oo, const Rgb& color, const std::string& path, bool blend,
                       UvScale scale)
{
    // The texture is a block of its own, so it has to be complete before the shader below is
    // opened. The surface colour doubles as its default colour.
    const auto texture = optional_texture(oo, path, color, blend, scale);

    const int32_t shader = oo.begin_numbered_shader("orv_diffuse");
    link_texture(oo, "diffuse", texture);
    oo.set("diffuse", color.data());
    oo.end_shader();
    return shader;
}

int32_t plastic_shader(orvSceneapi_oo& oo, const Rgb& diffuse, const Rgb& specular,
                       const std::string& diffuse_path, const std::string& specular_path, float roughness,
                       UvScale diffuse_scale, UvScale specular_scale)
{
    // With both paths given and the counter at 0, the diffuse texture becomes 1, the specular
    // texture 2 and the plastic shader 3. With no paths the plastic shader is 1.
    const auto diffuse_texture = optional_texture(oo, diffuse_path, diffuse, false, diffuse_scale);
    const auto specular_texture = optional_texture(oo, specular_path, specular, false, specular_scale);

    const int32_t shader = oo.begin_numbered_shader("orv_plastic_simple");
    link_texture(oo, "diffuse", diffuse_texture);
    link_texture(oo, "specular", specular_texture);
    oo.set("diffuse", diffuse.data());
    oo.set("specular", specular.data());
    oo.set("roughness", roughness);
    oo.end_shader();
    return shader;
}

int32_t bump_shader(orvSceneapi_oo& oo, int32_t wrapped, const std::string& path, float height, UvScale scale)
{
    // Unlike the other textures, this one carries a bump height and mode.
    const int32_t texture = oo.begin_numbered_shader("texture2_rgb");
    oo.set("texture", path);
    oo.set("uv_projection", UvProjection);
    oo.set("bump_height", height);
    set_scale(oo, scale);
    oo.set("bump_mode", 0);
    oo.end_shader();

    const int32_t bump = oo.begin_numbered_shader("orv_bumpmap");
    // A ShaderRef is passed as the address of the number, not as the number itself.
    oo.api()->set("bumpmap", ParamType::ShaderRef, &texture);
    oo.api()->set("shader", ParamType::ShaderRef, &wrapped);
    oo.end_shader();
    return bump;
}

int32_t opacity_shader(orvSceneapi_oo& oo, int32_t wrapped, const std::string& path, UvScale scale)
{
    orvScene_api& api = *oo.api();

    const int32_t texture = begin_texture(oo, "texture2_rgba", path, scale);
    oo.end_shader();

    // Takes the texture as its diffuse input and turns on that map's alpha, which makes it the
    // mask of the composite below.
    const int32_t mask = oo.begin_numbered_shader("orv_advanced");
    api.set_shader_id("diffuse", texture);
    oo.set("alpha", 1);
    oo.set("opacity_mode", 2);
    oo.set("use_diffuse_map_alpha", true);
    oo.end_shader();

    const int32_t composite = oo.begin_numbered_shader("orv_composite");
    api.begin_array("shaders");
    // The order counts: the mask is the first element and the wrapped surface the second. If
    // wrapped is 5, the texture becomes 6, the mask 7 and the composite 8, and the array holds 7,
    // 5.
    api.array_element(ParamType::Int, &mask);
    api.array_element(ParamType::Int, &wrapped);
    api.end_array();
    oo.set("opacity_map", true);
    oo.end_shader();
    return composite;
}

} // namespace orv
