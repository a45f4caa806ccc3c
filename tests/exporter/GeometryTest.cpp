#include "geometry/VertexNormals.h"
#include "geometry/VertexWeldTable.h"

#include <gtest/gtest.h>

#include <list>
#include <random>

namespace {

// The rules for one vertex's normals, the slow and obvious way.
struct PlainVertex {
    struct Record {
        Point3 sum;
        uint32_t groups;
    };

    void Add(Point3 normal, uint32_t groups)
    {
        for (Record& record : records) {
            if (record.groups & groups) {
                record = {record.sum + normal, record.groups | groups};
                return;
            }
        }
        records.push_back({normal, groups});
    }

    void Merge()
    {
        for (auto record = records.begin(); record != records.end(); ++record) {
            for (auto later = std::next(record); later != records.end();) {
                const bool joins = later->groups & record->groups;
                if (joins)
                    record->sum += later->sum;
                later = joins ? records.erase(later) : std::next(later);
            }
        }
    }

    Point3 Normal(int face, uint32_t groups, Point3 faceNormal) const
    {
        if (explicitByFace.contains(face))
            return explicitByFace.at(face);
        if (groups == 0)
            return Normalize(faceNormal);
        const auto found =
            std::ranges::find_if(records, [groups](const Record& record) { return record.groups & groups; });
        return Normalize(found == records.end() ? records.back().sum : found->sum);
    }

    std::list<Record> records;
    std::map<int, Point3> explicitByFace;
};

Point3 At(const Mesh& mesh, int face, int corner)
{
    return mesh.vertices[mesh.faces[face].vertices[corner % 3]];
}

Point3 FaceNormal(const Mesh& mesh, int face)
{
    return Cross(At(mesh, face, 1) - At(mesh, face, 0), At(mesh, face, 2) - At(mesh, face, 1));
}

float Weight(const Mesh& mesh, int face, int corner)
{
    const Point3 out = At(mesh, face, corner + 1) - At(mesh, face, corner);
    const Point3 in = At(mesh, face, corner) - At(mesh, face, corner + 2);
    const float l1 = Length(out), l2 = Length(in);
    if (l1 == 0 || l2 == 0)
        return 0;
    const float d = (in.y / l2) * (out.y / l1) + (in.x / l2) * (out.x / l1) + (in.z / l2) * (out.z / l1);
    return std::acos(std::clamp(d, -1.0f, 1.0f));
}

std::vector<PlainVertex> PlainVertices(const Mesh& mesh)
{
    std::vector<PlainVertex> vertices(mesh.vertices.size());
    for (int face = 0; face < mesh.FaceCount(); ++face) {
        for (int corner = 0; corner < 3; ++corner) {
            PlainVertex& vertex = vertices[mesh.faces[face].vertices[corner]];
            const int index = mesh.normals ? mesh.normals->faces[face][corner] : -1;
            if (index >= 0 && index < std::ssize(mesh.normals->explicitFlags) &&
                mesh.normals->explicitFlags[index])
                vertex.explicitByFace[face] = mesh.normals->normals[index];
            else if (const uint32_t groups = mesh.faces[face].smoothingGroups)
                vertex.Add(FaceNormal(mesh, face) * Weight(mesh, face, corner), groups);
        }
    }
    std::ranges::for_each(vertices, &PlainVertex::Merge);
    return vertices;
}

// So few vertices that groups overlap in every way, and many faces are degenerate.
Mesh TangledMesh(std::mt19937& random, bool withNormals)
{
    const auto below = [&random](uint32_t limit) { return static_cast<uint32_t>(random() % limit); };
    const auto coordinate = [&] { return static_cast<float>(below(2000)) / 77 - 13; };
    const auto normalIndex = [&] { return static_cast<int>(below(6)) - 2; };

    Mesh mesh;
    MeshNormalSpec normals{{{1, 2, 3}, {4, 5, 6}, {7, 8, 9}, {0, 0, 2}}, {}, {true, false, true}};
    for (int i = 0; i < 10; ++i)
        mesh.vertices.push_back({coordinate(), coordinate(), coordinate()});
    for (int i = 0; i < 30; ++i) {
        mesh.faces.push_back({{below(10), below(10), below(10)}, (below(64) & below(64)) << 26, 0});
        normals.faces.push_back({normalIndex(), normalIndex(), normalIndex()});
    }
    if (withNormals)
        mesh.normals = normals;
    return mesh;
}

} // namespace

TEST(Normals, AgreeToTheBitWithThePlainRulesOnTangledMeshes)
{
    std::mt19937 random(1);
    for (int round = 0; round < 300; ++round) {
        const Mesh mesh = TangledMesh(random, round % 2 == 1);
        const std::vector<PlainVertex> expected = PlainVertices(mesh);
        const VertexNormals normals = BuildVertexNormals(mesh);
        for (int i = 0; i < 3 * mesh.FaceCount(); ++i) {
            const int face = i / 3, corner = i % 3;
            const PlainVertex& vertex = expected[mesh.faces[face].vertices[corner]];
            ASSERT_EQ(normals.CornerNormal(face, corner),
                      vertex.Normal(face, mesh.faces[face].smoothingGroups, FaceNormal(mesh, face)))
                << "round " << round << ", corner " << i;
        }
    }
}

TEST(Normals, ACornerWeighsItsAreaTimesPiMinusItsAngle)
{
    // At vertex 0: a right angle with area 1/2 facing +z, and 45 degrees with area 1 facing +x.
    Mesh mesh;
    mesh.vertices = {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {0, 2, 2}};
    mesh.faces = {{{0, 1, 2}, 1, 0}, {{0, 2, 3}, 1, 0}};
    const Point3 normal = BuildVertexNormals(mesh).CornerNormal(0, 0);
    EXPECT_NEAR(normal.x / normal.z, (1 * 0.75) / (0.5 * 0.5), 1e-5);
}

TEST(Welding, JoinsCornersOfOneVertexThatDifferByNoMoreThanEpsilon)
{
    const std::pair<WeldedCorner, int32_t> cases[] = {{{0, {std::sqrt(1e-7f), 0, 1}}, 0},
                                                      {{0, {std::sqrt(2e-7f), 0, 1}}, 1},
                                                      {{0, {0, 0, 1}, FLT_EPSILON, -FLT_EPSILON}, 0},
                                                      {{0, {0, 0, 1}, 2e-7f, 0}, 1},
                                                      {{0, {0, 0, 1}, 0, -2e-7f}, 1},
                                                      {{0, {NAN, 0, 0}, NAN, NAN}, 0},
                                                      {{1, {0, 0, 1}}, 1}};
    VertexWeldTable table(2);
    for (const auto& [second, index] : cases) {
        table.ClearChains();
        EXPECT_EQ(table.Weld({0, {0, 0, 1}}), 0);
        EXPECT_EQ(table.Weld(second), index);
    }
}
