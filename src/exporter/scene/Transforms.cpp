#include "scene/SceneExporter.h"

#include "common/Matrices.h"
#include "common/Names.h"
#include "geometry/HostGeometry.h"
#include "model/FBXAnimation.h"

namespace {

bool IsNearlyIdentity(const orv::Matrix4d& matrix)
{
    return std::ranges::equal(matrix, orv::IdentityMatrix4d,
                              [](double a, double b) { return !(std::abs(a - b) > 1e-5f); });
}

bool HasSize(const Matrix3& matrix)
{
    return matrix.GetRow(0) != Point3() || matrix.GetRow(1) != Point3() || matrix.GetRow(2) != Point3();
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

// Of the moments that this action shows.
std::vector<TimeValue> SceneExporter::TimesWithoutInverse(INode& node) const
{
    std::vector<TimeValue> times;
    Interval valid = AllTime;
    if (!HasInverse(node.GetNodeTM(currentTime, &valid)))
        times.push_back(currentTime);
    const bool showsFrames = perFrameMode || options->TransformAnimations;
    if (!showsFrames || (times.empty() && !Frames().Outlasts(valid)))
        return times;

    for (const Frame frame : Frames()) {
        if (!HasInverse(node.GetNodeTM(frame.time)))
            times.push_back(frame.time);
    }
    return times;
}

// A group that is scaled to zero flattens all it holds, and no transform of a child can undo that. Decided
// for the whole action, since a node must have the same place in every frame file.
void SceneExporter::FindDetachedNodes(INode& parent)
{
    const int children = parent.NumberOfChildren();
    if (children == 0)
        return;
    const std::vector<TimeValue> times = TimesWithoutInverse(parent);
    for (int i = 0; i < children; ++i) {
        INode& child = *parent.GetChildNode(i);
        if (std::ranges::any_of(times, [&](TimeValue t) { return HasSize(child.GetNodeTM(t)); }))
            detachedNodes.insert(&child);
        FindDetachedNodes(child);
    }
}

void SceneExporter::ExportTransform(INode& node, Space space, bool hasContent)
{
    const auto placementAt = [&](TimeValue t, Interval* valid) {
        const Matrix3 world = node.GetNodeTM(t, valid);
        INode* parent = space == Space::Parent ? node.GetParentNode() : nullptr;
        return parent ? world * Inverse(parent->GetNodeTM(t, valid)) : world;
    };

    Interval valid = AllTime;
    Matrix3 placement = placementAt(currentTime, &valid);
    const bool keyed =
        hasContent && options->TransformAnimations && Frames().Count() > 0 && Frames().Outlasts(valid);
    if (keyed && !HasInverse(placement)) {
        // It would flatten every key.
        const std::optional<TimeValue> other = FirstTimeWithInverse(node, Frames());
        placement = other ? placementAt(*other, nullptr) : Matrix3();
    }
    objectLayer->transform(ToMatrix4(placement));
    if (!keyed)
        return;

    // The renderer applies a key on top of the transform just written.
    const Matrix3 undo = Inverse(placement);
    orv::FBXAnimation animation(ToNarrowName(node.GetName()) + "3ds_animation", 0,
                                Frames().DurationInSeconds(), true);
    if (AddChangingKeys(animation, Frames(), [&](TimeValue t) { return placementAt(t, nullptr) * undo; }))
        objectLayer->write(animation);
}
