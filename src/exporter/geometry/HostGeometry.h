#pragma once

#include "common/HostIds.h"
#include "max/Mesh.h"
#include "max/Node.h"

inline bool IsExportedGeometry(Object& object, bool exportBones)
{
    const Class_ID type = object.ClassID();
    return type != ExcludedObjectClassId && (exportBones || type != BoneObjectClassId);
}

inline bool IsEmpty(const Mesh& mesh)
{
    return mesh.VertexCount() < 1 || mesh.FaceCount() < 1;
}

// From the object's space into the node's. The node's own placement is its group's transform.
inline Matrix3 ObjectOffset(INode& node, TimeValue t)
{
    const Matrix3 objectToWorld = node.GetObjTMAfterWSM(t);
    return objectToWorld * Inverse(node.GetNodeTM(t));
}
