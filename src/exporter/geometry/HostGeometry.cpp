/*
 * Finds the transform from an object's space into its node's. Node matrices that are scaled flat
 * have no inverse, so it searches the frames for one that has.
 */
#include "geometry/HostGeometry.h"

#include "common/Matrices.h"

std::optional<TimeValue> FirstTimeWithInverse(INode& node, const FrameRange& frames)
{
    for (const Frame frame : frames) {
        Interval valid = AllTime;
        if (HasInverse(node.GetNodeTM(frame.time, &valid)))
            return frame.time;
        // A matrix that holds for the entire range cannot gain an inverse in a later frame, which
        // spares a still node the search.
        if (!frames.Outlasts(valid))
            break;
    }
    return std::nullopt;
}

Matrix3 ObjectOffset(INode& node, TimeValue t, const FrameRange& frames)
{
    const Matrix3 objectToWorld = node.GetObjTMAfterWSM(t);
    const Matrix3 nodeToWorld = node.GetNodeTM(t);
    if (HasInverse(nodeToWorld))
        return objectToWorld * Inverse(nodeToWorld);

    // The mesh must keep its shape for the frames in which the node has size.
    const std::optional<TimeValue> other = FirstTimeWithInverse(node, frames);
    // Both matrices come from the same moment; mixing times would put the node's movement into the
    // offset.
    return other ? node.GetObjTMAfterWSM(*other) * Inverse(node.GetNodeTM(*other)) : Matrix3();
}
