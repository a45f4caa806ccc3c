/*
 * Writes a material either as a full block or, once defined, as a reference by name. The derived
 * class supplies the shader between the begin and end of the block.
 */
#include "model/Material.h"

#include "model/orvSceneapi_oo.h"

namespace orv {
namespace {

constexpr uint32_t MaterialFlags = 4096;

} // namespace

void Material::write(orvSceneapi_oo& oo)
{
    if (is_defined())
        oo.api()->material_ref(name.c_str());
    else
        write_block(oo, true);
}

void Material::define(orvSceneapi_oo& oo)
{
    // The flag is not checked first, so a second call writes the block again.
    write_block(oo, false);
    defined = true;
}

void Material::write_block(orvSceneapi_oo& oo, bool plain)
{
    oo.api()->begin_material(name.c_str(), plain);
    write_shader(oo);
    oo.api()->end_material();
}

void Material::bind_surface(orvScene_api& api, TextBuffer* shader)
{
    api.bind_shader(ShaderKind::Surface, shader);
    api.flags(MaterialFlags);
}

// For networks built from numbered shaders; the other overload takes captured text.
void Material::bind_surface(orvScene_api& api, int32_t number)
{
    api.bind_shader_id(ShaderKind::Surface, number);
    api.flags(MaterialFlags);
}

} // namespace orv
