/*
 * Holds the state of a camera and lets a derived class swap its environment. Position, direction
 * and up are always written, while look-at, clipping and transform depend on flags or valid
 * values. Setters only store, so they have to be called before write.
 */
#pragma once

#include "api/orvScene_api.h"
#include "model/Animation.h"
#include "model/Values.h"

#include <memory>
#include <string>
#include <utility>

namespace orv {

enum CameraProjection : int32_t { ProjectionPerspective = 0, ProjectionOrthographic = 1 };
enum FovMode : int32_t { FovSingle = 0, FovFour = 1 };

class LightCamera : public LightNode {
public:
    explicit LightCamera(std::string name) : name(std::move(name)) {}

    void write(orvSceneapi_oo& oo) override;
    void define(orvSceneapi_oo& /*oo*/) override {}
    // There is no definition to refer back to, so each write puts out the whole camera.
    bool is_defined() const override { return false; }
    // Captures the shader that the camera takes as its reflection map.
    virtual TextBuffer* write_environment(orvSceneapi_oo& oo);

    void set_position(float x, float y, float z) { position = {x, y, z}; }
    void set_direction(float x, float y, float z) { direction = {x, y, z}; }
    void set_up(float x, float y, float z) { up = {x, y, z}; }
    void set_fov(float degrees);
    void set_clipping(float near_distance, float far_distance);
    void set_matrix(const Matrix4d& matrix);
    // Written in place of the matrix.
    void set_animation(std::shared_ptr<Animation> value) { animation = std::move(value); }

protected:
    std::string name;
    std::array<double, 3> position = {0, 0, 0};
    std::array<double, 3> direction = {0, 0, -1};
    std::array<double, 3> look_at = {0, 0, -1};
    std::array<double, 3> up = {0, 1, 0};
    float fov = 60;
    // Written in place of fov when fov_mode is FovFour, and only for a perspective camera.
    std::array<float, 4> fov4 = {};
    // Negative means unset; the range is written once near is above 0 and far is above near.
    float clip_near = -1;
    float clip_far = -1;
    std::shared_ptr<Animation> animation;
    // Tells a matrix that was set from the identity that transform starts with.
    bool has_transform = false;
    // While false, look_at stays out of the scene and direction alone gives the view.
    bool has_look_at = false;
    Matrix4d transform = IdentityMatrix4d;
    CameraProjection projection = ProjectionPerspective;
    FovMode fov_mode = FovSingle;

private:
    void write_projection(orvSceneapi_oo& oo) const;
};

// A camera whose environment is a given HDR image.
class LightViewset : public LightCamera {
public:
    LightViewset(std::string name, std::string hdr_path, int32_t radius);

    TextBuffer* write_environment(orvSceneapi_oo& oo) override;

private:
    std::string hdr_path;
    int32_t radius;
};

} // namespace orv
