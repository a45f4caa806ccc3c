/*
 * Writes a plain diffuse surface shader and binds it to the material. With vertex colours on, a
 * second shader is captured as text and attached to the diffuse input.
 */
#include "model/Diffuse.h"

#include "model/orvSceneapi_oo.h"

namespace orv {
namespace {

TextBuffer* capture_vertex_color(orvScene_api& api)
{
    constexpr Rgb default_color = {0.8f, 0.8f, 0.8f};
    // The diffuse shader is still open at this point, so the nested one is collected in a buffer
    // of its own. The pointer has to be fetched before the pop, while that buffer is the current
    // one.
    api.push_buffer();
    api.begin_shader(nullptr, "vertex_color");
    api.set("default_color", ParamType::Float3, default_color.data());
    api.end_shader();
    TextBuffer* shader = api.current_buffer();
    api.pop_buffer();
    return shader;
}

} // namespace

Diffuse::Diffuse(std::string name) : Material(std::move(name))
{
    set_shader_type("orv_diffuse");
}

void Diffuse::write_shader(orvSceneapi_oo& oo)
{
    orvScene_api& api = *oo.api();
    TextBuffer* shader = nullptr;
    api.begin_shader(nullptr, shader_type().c_str());
    if (vertex_color) {
        TextBuffer* per_vertex = capture_vertex_color(api);
        // The same key is set twice, first with the plain colour and then with the per-vertex
        // shader.
        api.set("diffuse", ParamType::Float3, color.data());
        api.set_shader("diffuse", per_vertex);
        api.end_shader();
        shader = api.current_buffer();
    } else {
        api.set("diffuse", ParamType::Float3, color.data());
        shader = api.current_buffer();
        api.end_shader();
    }
    bind_surface(api, shader);
}

} // namespace orv
