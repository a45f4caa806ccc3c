#include "geometry/GroupedMesh.h"

#include "common/Matrices.h"

namespace {

class TextureCoordinates {
public:
    TextureCoordinates(const Mesh& mesh, const MaterialRecord& record) : transform(record.uvTransform)
    {
        if (const int channel = record.TextureChannel(); channel != NoChannel) {
            vertices = mesh.mapVerts(channel);
            faces = mesh.mapFaces(channel);
        }
    }

    bool Exist() const { return vertices && faces; }
    Point3 At(int face, int corner) const
    {
        return Exist() ? vertices[faces[face][corner]] * transform : Point3{};
    }

private:
    Matrix3 transform;
    const Point3* vertices = nullptr;
    const MapFace* faces = nullptr;
};

void AddVertices(orv::TriangleObject& result, const Mesh& mesh, const std::vector<WeldedCorner>& corners,
                 const Matrix3& offset, bool withUvs)
{
    const Matrix3 normalMatrix = NormalMatrix(offset);
    result.reserve_vertices(corners.size(), withUvs);
    for (const WeldedCorner& corner : corners) {
        const Point3 position = mesh.VertexAt(corner.vertex) * offset;
        const Point3 normal = Normalize(normalMatrix.VectorTransform(corner.normal));
        result.add_vertex(position.x, position.y, position.z);
        result.add_normal(normal.x, normal.y, normal.z);
        if (withUvs)
            result.add_uv(corner.u, corner.v);
    }
}

} // namespace

GroupedMesh::GroupedMesh(const Mesh& mesh, INode& node, TimeValue t)
    : mesh(mesh), groups(NewMaterialGroups(mesh, node, t)), normals(BuildVertexNormals(mesh)),
      weldTable(mesh.VertexCount())
{}

std::shared_ptr<orv::TriangleObject> GroupedMesh::BuildGroupMesh(uint32_t group, std::string name,
                                                                 const Matrix3& offset)
{
    auto result = std::make_shared<orv::TriangleObject>(std::move(name));
    const std::span<const int> faces = groups.FacesOf(group);
    const TextureCoordinates coordinates(mesh, Record(group));

    // Welding comes first, so that the vertex lists can be sized exactly.
    weldTable.ClearChains();
    weldTable.Reserve(3 * faces.size());
    result->reserve_triangles(faces.size());
    for (const int face : faces) {
        int32_t indices[3];
        for (int corner = 0; corner < 3; ++corner) {
            const Point3 uv = coordinates.At(face, corner);
            indices[corner] = weldTable.Weld(
                {mesh.FaceAt(face).vertices[corner], normals.CornerNormal(face, corner), uv.x, uv.y});
        }
        result->add_triangle(indices[0], indices[1], indices[2]);
    }

    AddVertices(*result, mesh, weldTable.Corners(), offset, coordinates.Exist());
    return result;
}
