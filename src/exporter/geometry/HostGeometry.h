#pragma once

#include "common/FrameRange.h"
#include "common/HostIds.h"
#include "max/Mesh.h"
#include "max/Node.h"

#include <optional>

inline bool IsExportedGeometry(Object& object, bool exportBones)
{
    const Class_ID type = object.ClassID();
    return type != ExcludedObjectClassId && (exportBones || type != BoneObjectClassId);
}

inline bool IsEmpty(const Mesh& mesh)
{
    return mesh.VertexCount() < 1 || mesh.FaceCount() < 1;
}

// The time of the first frame at which the node's world matrix has an inverse.
std::optional<TimeValue> FirstTimeWithInverse(INode& node, const FrameRange& frames);

// From the object's space into the node's. The node's own placement is its group's transform.
Matrix3 ObjectOffset(INode& node, TimeValue t, const FrameRange& frames);
