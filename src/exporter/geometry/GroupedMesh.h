#pragma once

#include "geometry/MaterialGroups.h"
#include "geometry/VertexNormals.h"
#include "geometry/VertexWeldTable.h"
#include "model/TriangleObject.h"

// A host mesh, ready to yield one triangle mesh for each of its material groups.
// It reads the host's mesh in place, which must outlive it.
class GroupedMesh {
public:
    GroupedMesh(const Mesh& mesh, INode& node, TimeValue t, Failures& failures);

    uint32_t GroupCount() const { return static_cast<uint32_t>(groups.records.size()); }
    const MaterialRecord& Record(uint32_t group) const { return groups.records[group]; }

    // The group's faces, moved by `offset`. Sets no material.
    std::shared_ptr<orv::TriangleObject> BuildGroupMesh(uint32_t group, std::string name,
                                                        const Matrix3& offset);

private:
    const Mesh& mesh;
    MaterialGroupTable groups;
    VertexNormals normals;
    VertexWeldTable weldTable;
};
