/*
 * Splits a host mesh into one renderer mesh for each material group. The constructor sorts the
 * faces, converts the materials and computes the normals once; BuildGroupMesh then welds a group's
 * corners, making one output vertex of those that share a mesh vertex, a normal and texture
 * coordinates. The weld table is shared by all groups, so they have to be built one after another.
 */
#include "geometry/GroupedMesh.h"

#include "common/Matrices.h"

namespace {

// The values at the corners of one group's faces. Corner 3 f + c is corner c of face f.
class Corners {
public:
    // Keeps references to the mesh and normals, so it must not outlive them. It looks for texture
    // data only if the material names a channel, and the mesh may still have none there.
    Corners(const Mesh& mesh, const VertexNormals& normals, const MaterialRecord& record)
        : mesh(mesh), normals(normals), uvTransform(record.uvTransform)
    {
        if (const int channel = record.TextureChannel(); channel != NoChannel) {
            mapVerts = mesh.mapVerts(channel);
            mapFaces = mesh.mapFaces(channel);
        }
    }

    bool HaveUvs() const { return mapVerts && mapFaces; }
    // Corner 17 is corner 2 of face 5.
    uint32_t Vertex(uint32_t corner) const { return mesh.FaceAt(FaceOf(corner)).vertices[corner % 3]; }

    WeldedCorner Values(uint32_t corner) const
    {
        // Without texture coordinates every corner gets zeros, so normals alone decide what is
        // welded.
        const Point3 uv = HaveUvs() ? mapVerts[MapVertex(corner)] * uvTransform : Point3{};
        return {normals.CornerNormal(FaceOf(corner), static_cast<int>(corner % 3)), uv.x, uv.y};
    }

    // For two corners of one vertex. Most read the very same data, which saves comparing it.
    bool Agree(uint32_t a, uint32_t b) const
    {
        // The shortcut needs both the same map vertex and shared normals. If either fails, the
        // values may still be equal, as when two map vertices have the same coordinates, so they
        // are compared.
        const bool sameMapVertex = !HaveUvs() || MapVertex(a) == MapVertex(b);
        return (sameMapVertex && normals.ShareNormals(FaceOf(a), FaceOf(b))) || !Values(a).Differs(Values(b));
    }

private:
    uint32_t MapVertex(uint32_t corner) const { return mapFaces[corner / 3][corner % 3]; }
    static int FaceOf(uint32_t corner) { return static_cast<int>(corner / 3); }

    const Mesh& mesh;
    const VertexNormals& normals;
    Matrix3 uvTransform;
    const Point3* mapVerts = nullptr;
    const MapFace* mapFaces = nullptr;
};

void AddTriangles(orv::TriangleObject& result, const FaceGroup& faces, const Corners& corners,
                  VertexWeldTable& weldTable)
{
    // Returns the index of the output vertex for this corner: that of an earlier corner which
    // agrees with it, or else a new one.
    const auto weld = [&](uint32_t corner) {
        return weldTable.Weld(corners.Vertex(corner), corner,
                              [&](uint32_t other) { return corners.Agree(other, corner); });
    };
    // No group can need more vertices than it has corners, three for each face.
    weldTable.Reserve(3 * faces.count);
    result.reserve_triangles(faces.count);
    for (const FaceRun& run : faces.runs) {
        for (uint32_t face = run.first; face < run.end; ++face) {
            int32_t indices[3];
            for (uint32_t corner = 0; corner < 3; ++corner)
                indices[corner] = weld(3 * face + corner);
            result.add_triangle(indices[0], indices[1], indices[2]);
        }
    }
}

void AddVertices(orv::TriangleObject& result, const Mesh& mesh, const Corners& corners,
                 const VertexWeldTable& weldTable, const Matrix3& offset)
{
    const Matrix3 normalMatrix = NormalMatrix(offset);
    result.reserve_vertices(weldTable.Vertices().size(), corners.HaveUvs());
    for (const VertexWeldTable::OutputVertex& output : weldTable.Vertices()) {
        // The table remembers one corner for each output vertex. Its values are read again here,
        // and speak for all corners welded to it.
        const WeldedCorner values = corners.Values(output.corner);
        const Point3 position = mesh.VertexAt(corners.Vertex(output.corner)) * offset;
        // Normals go through their own matrix, since an uneven scale in `offset` would tilt them
        // off the surface.
        const Point3 normal = Normalize(normalMatrix.VectorTransform(values.normal));
        result.add_vertex(position.x, position.y, position.z);
        result.add_normal(normal.x, normal.y, normal.z);
        if (corners.HaveUvs())
            result.add_uv(values.u, values.v);
    }
}

} // namespace

// Normals are built for the whole mesh, not by group, so shading runs smoothly across the border
// between two materials. The weld table gets its size from the vertex count here and serves every
// group.
GroupedMesh::GroupedMesh(const Mesh& mesh, INode& node, TimeValue t, Failures& failures)
    : mesh(mesh), groups(NewMaterialGroups(mesh, node, t, failures)), normals(BuildVertexNormals(mesh)),
      weldTable(mesh.VertexCount())
{}

std::shared_ptr<orv::TriangleObject> GroupedMesh::BuildGroupMesh(uint32_t group, std::string name,
                                                                 const Matrix3& offset)
{
    auto result = std::make_shared<orv::TriangleObject>(std::move(name));
    const Corners corners(mesh, normals, Record(group));

    // Triangles come first, so that the vertex lists can be sized exactly.
    weldTable.ClearChains([&corners](uint32_t corner) { return corners.Vertex(corner); });
    // Fills the weld table that AddVertices then reads, and stores indices to vertices that do not
    // exist until that call.
    AddTriangles(*result, groups.faces[group], corners, weldTable);
    AddVertices(*result, mesh, corners, weldTable, offset);
    return result;
}
