/*
 * Writes a camera block: projection, reflection map, placement, clipping, and last an animation or
 * a fixed matrix. The environment comes from a virtual method, so LightViewset changes that part
 * alone and shares the rest of the sequence.
 */
#include "model/LightCamera.h"

#include "model/orvSceneapi_oo.h"

using namespace std::string_literals;

namespace orv {

void LightCamera::set_fov(float degrees)
{
    fov = degrees;
    // Leaves four-value mode, in which write_projection would ignore the angle just stored.
    fov_mode = FovSingle;
}

void LightCamera::set_clipping(float near_distance, float far_distance)
{
    clip_near = near_distance;
    clip_far = far_distance;
}

void LightCamera::set_matrix(const Matrix4d& matrix)
{
    transform = matrix;
    has_transform = true;
}

void LightCamera::write(orvSceneapi_oo& oo)
{
    orvScene_api& api = *oo.api();
    api.begin_camera(name.c_str());
    write_projection(oo);

    // Runs while the camera block is open, so whatever the override sets after closing its shader
    // lands on the camera.
    TextBuffer* environment = write_environment(oo);
    api.set("reflection map", ParamType::ShaderText, &environment);

    oo.set("position", position.data());
    oo.set("direction", direction.data());
    if (has_look_at)
        oo.set("look_at", look_at.data());
    oo.set("up", up.data());

    // The defaults of -1 fail this test, so an unset range is not written. 0.1 to 1000 passes; 0
    // to 1000 and 10 to 5 are dropped without an error.
    if (clip_near > 0 && clip_far > clip_near) {
        const float clipping[] = {clip_near, clip_far};
        api.set("clipping", ParamType::Float2, clipping);
    }

    // An animation takes the place of the matrix, and a camera with neither gets no transform at
    // all.
    if (animation)
        oo.write(*animation);
    else if (has_transform)
        oo.transform(transform);
    api.end_camera();
}

void LightCamera::write_projection(orvSceneapi_oo& oo) const
{
    if (projection == ProjectionOrthographic) {
        // An orthographic camera returns before any field of view is written.
        oo.set("projection", "orthographic"s);
        return;
    }
    oo.set("projection", "perspective"s);
    if (fov_mode == FovSingle)
        oo.set("fov", fov);
    else if (fov_mode == FovFour)
        oo.api()->set("fov4", ParamType::Float4Alt, fov4.data());
}

TextBuffer* LightCamera::write_environment(orvSceneapi_oo& oo)
{
    oo.api()->begin_shader(nullptr, "orv_envmap");
    // The s suffix matters: a bare literal would select the const char* overload of set, which
    // throws.
    oo.set("texture", "startup.hdr"s);
    oo.set("format", 3);
    oo.set("radius", 25.0f);
    TextBuffer* shader = oo.api()->current_buffer();
    oo.end_shader();
    return shader;
}

LightViewset::LightViewset(std::string name, std::string hdr_path, int32_t radius)
    : LightCamera(std::move(name)), hdr_path(std::move(hdr_path)), radius(radius)
{}

TextBuffer* LightViewset::write_environment(orvSceneapi_oo& oo)
{
    constexpr Rgb faded_color = {0.1f, 0.1f, 0.1f};
    oo.api()->begin_shader(nullptr, "orv_envmap");
    oo.set("texture", hdr_path);
    oo.set("ground_size", 50.0f);
    oo.set("direct_visibility", true);
    oo.set("faded_color", faded_color.data());
    oo.set("background_mode", 1);
    // An integer here, so it goes out as Int, while the base class writes its radius as Float.
    oo.set("radius", radius);
    TextBuffer* shader = oo.api()->current_buffer();
    // The shader has to be closed before the flags below, or they would be set inside it.
    oo.end_shader();
    oo.set("flags", 16); // the camera's, not the shader's
    return shader;
}

} // namespace orv
