/*
 * Writes the cameras of a node tree to the object layer. ExportCameras walks the tree,
 * ExportCamera sets the lens values and either one matrix or a sampled animation, and NewCamera
 * picks the kind of camera by whether there is a sky image. The lens values are those of the
 * current time, even for an animated camera.
 */
#include "scene/ExportCameras.h"

#include "common/HostIds.h"
#include "common/HostObjects.h"
#include "common/Matrices.h"
#include "common/Names.h"
#include "model/FBXAnimation.h"
#include "scene/SceneExporter.h"

namespace {

CameraState StateOf(CameraObject& camera, TimeValue t)
{
    constexpr int SizeInTheHost = 40;
    CameraState state{.size = SizeInTheHost};
    Interval valid = AllTime;
    camera.EvalCameraState(t, valid, &state);
    return state;
}

std::shared_ptr<orv::Animation> SampleCamera(INode& node, const FrameRange& frames)
{
    auto animation =
        std::make_shared<orv::FBXAnimation>("3ds_animation", 0.0f, frames.DurationInSeconds(), true);
    for (const Frame frame : frames)
        animation->add_key(frame.Timestamp(), ToMatrix4(node.GetNodeTM(frame.time)));
    return animation;
}

} // namespace

std::unique_ptr<orv::LightCamera> NewCamera(const std::string& name, const std::string& skyImage,
                                            const Box3& bounds)
{
    if (skyImage.empty())
        return std::make_unique<orv::LightCamera>(name);
    // A diagonal of 10.7 is cut to 10 and gives a size of 40.
    return std::make_unique<orv::LightViewset>(name, skyImage,
                                               orv::saturated_int(4 * std::trunc(Diagonal(bounds))));
}

void SceneExporter::ExportCameras(INode& node)
{
    if (EvalObject(node, 0, CameraFamily))
        ExportCamera(node);
    for (int i = 0; i < node.NumberOfChildren(); ++i)
        ExportCameras(*node.GetChildNode(i));
}

void SceneExporter::ExportCamera(INode& node)
{
    Object* object = EvalObject(node, start, CameraFamily);
    if (!object)
        return;
    const CameraState state = StateOf(static_cast<CameraObject&>(*object), currentTime);
    // The bounds are read now, so nodes that reach sceneBounds later do not count toward the
    // environment's size.
    const auto camera = NewCamera(ToNarrowName(node.GetName()), lightConverter->environmentPath, sceneBounds);

    // In the camera's own frame; the matrix or the animation places it.
    camera->set_direction(0, 0, -1);
    camera->set_up(0, 1, 0);
    camera->set_position(0, 0, 0);
    // Radians to degrees: 0.7854 becomes about 45.
    camera->set_fov(state.fov * 180 / 3.1415927f);
    if (state.nearClip > 1 && state.manualClip)
        camera->set_clipping(state.nearClip, state.farClip);

    Interval valid = AllTime;
    Matrix3 placement = node.GetNodeTM(currentTime, &valid);
    // GetNodeTM narrows valid to the time its matrix holds; if the frames run past that, the
    // camera needs keys.
    if (options->CameraAnimations && Frames().Outlasts(valid)) {
        camera->set_animation(SampleCamera(node, Frames()));
    } else {
        // Only the single matrix is orthogonalised; the animation's keys take the node's matrices
        // as they are.
        placement.Orthogonalize();
        camera->set_matrix(ToMatrix4(placement));
    }
    camera->write(*objectLayer);
}
