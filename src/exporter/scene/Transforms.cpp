#include "scene/SceneExporter.h"

#include "common/Matrices.h"
#include "common/Names.h"
#include "model/FBXAnimation.h"

namespace {

bool IsNearlyIdentity(const orv::Matrix4d& matrix)
{
    return std::ranges::equal(matrix, orv::IdentityMatrix4d,
                              [](double a, double b) { return !(std::abs(a - b) > 1e-5f); });
}

// Adds a key wherever the matrix changes. False when the keys would move nothing.
template <class KeyAt>
bool AddChangingKeys(orv::FBXAnimation& animation, const FrameRange& frames, KeyAt keyAt)
{
    bool moves = false;
    orv::Matrix4d previous{};
    for (const Frame frame : frames) {
        const orv::Matrix4d key = ToMatrix4(keyAt(frame.time));
        if (frame.index == 0 || key != previous) {
            animation.add_key(frame.Timestamp(), key);
            moves = frame.index > 0 || !IsNearlyIdentity(key);
        }
        previous = key;
    }
    return moves;
}

} // namespace

void SceneExporter::ExportTransform(INode& node, Space space, bool hasContent)
{
    const auto placementAt = [&](TimeValue t, Interval* valid) {
        const Matrix3 world = node.GetNodeTM(t, valid);
        INode* parent = space == Space::Parent ? node.GetParentNode() : nullptr;
        return parent ? world * Inverse(parent->GetNodeTM(t)) : world;
    };

    Interval valid = AllTime;
    const Matrix3 placement = placementAt(currentTime, &valid);
    objectLayer->transform(ToMatrix4(placement));
    if (!hasContent || !options->TransformAnimations || !Frames().Outlasts(valid))
        return;

    // The renderer applies a key on top of the transform just written.
    const Matrix3 undo = Inverse(placement);
    orv::FBXAnimation animation(ToNarrowName(node.GetName()) + "3ds_animation", 0,
                                Frames().DurationInSeconds(), true);
    if (AddChangingKeys(animation, Frames(), [&](TimeValue t) { return placementAt(t, nullptr) * undo; }))
        objectLayer->write(animation);
}
