/*
 * Checks vertex normals and the welding of corners against slow, direct versions of the same
 * rules. TangledMesh makes small random meshes full of overlapping groups and degenerate faces.
 * PlainVertices and PlainGroupMesh work out the expected result for them, which has to agree
 * exactly with BuildVertexNormals and GroupedMesh. Two small tests with numbers worked out by hand
 * pin down the weight of a corner and the tolerance of welding.
 */
#include "geometry/GroupedMesh.h"
#include "host/reader/SceneReader.h"
#include "support/SceneText.h"

#include <gtest/gtest.h>

#include <list>
#include <random>

namespace {

// The rules for one vertex's normals, the slow and obvious way.
struct PlainVertex {
    struct Record {
        Point3 sum;
        uint32_t groups;
        uint32_t absorbed = 0;
    };

    // The first record that shares a bit takes the normal and all its groups, even if later
    // records overlap too. With groups 1, 2 and then 3, the third joins the first, leaving records
    // 3 and 2 for Merge.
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

    // A record takes in later ones that share its groups, but their bits go to absorbed and don't
    // widen the search. With records 3, 6 and 4, the first absorbs 6 through bit 2, while 4 shares
    // nothing with 3 and stays on its own.
    void Merge()
    {
        for (auto record = records.begin(); record != records.end(); ++record) {
            for (auto later = std::next(record); later != records.end();) {
                const bool joins = later->groups & record->groups;
                if (joins)
                    *record = {record->sum + later->sum, record->groups, record->absorbed | later->groups};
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
        // All records are searched by their own groups before any by absorbed ones. In the example
        // at Merge, a face in group 4 thus gets the record 4, not the record 3 that has absorbed
        // 6.
        for (const auto field : {&Record::groups, &Record::absorbed}) {
            for (const Record& record : records) {
                if (record.*field & groups)
                    return Normalize(record.sum);
            }
        }
        // Every smoothed corner was added to its vertex, and merging keeps its bits in one of the
        // two fields, so the search above finds it.
        throw std::logic_error("the face has no record");
    }

    std::list<Record> records;
    std::map<int, Point3> explicitByFace;
};

// The remainder lets callers pass corner + 1 and corner + 2 without wrapping them.
Point3 At(const Mesh& mesh, int face, int corner)
{
    return mesh.vertices[mesh.faces[face].vertices[corner % 3]];
}

// The length is left as it is, twice the area of the face, so larger faces weigh more in a sum.
Point3 FaceNormal(const Mesh& mesh, int face)
{
    return Cross(At(mesh, face, 1) - At(mesh, face, 0), At(mesh, face, 2) - At(mesh, face, 1));
}

// The angle between the edge that arrives and the edge that leaves is pi minus the inner angle. An
// edge without length gives weight 0 instead of a division by zero.
float Weight(const Mesh& mesh, int face, int corner)
{
    const Point3 out = At(mesh, face, corner + 1) - At(mesh, face, corner);
    const Point3 in = At(mesh, face, corner) - At(mesh, face, corner + 2);
    const float l1 = Length(out), l2 = Length(in);
    if (l1 == 0 || l2 == 0)
        return 0;
    // The order y, x, z matters: float sums depend on it in the last bits, and the results are
    // compared exactly.
    const float d = (in.y / l2) * (out.y / l1) + (in.x / l2) * (out.x / l1) + (in.z / l2) * (out.z / l1);
    // Rounding can push the cosine just past 1, where acos would give NaN.
    return std::acos(std::clamp(d, -1.0f, 1.0f));
}

std::vector<PlainVertex> PlainVertices(const Mesh& mesh)
{
    std::vector<PlainVertex> vertices(mesh.vertices.size());
    for (int face = 0; face < mesh.FaceCount(); ++face) {
        for (int corner = 0; corner < 3; ++corner) {
            PlainVertex& vertex = vertices[mesh.faces[face].vertices[corner]];
            const int index = mesh.normals ? mesh.normals->faces[face][corner] : -1;
            // Indices run from -2 to 3 but there are three flags, so -2, -1 and 3 count as not
            // explicit. An explicit corner adds nothing to the smoothed sums of its vertex.
            if (index >= 0 && index < std::ssize(mesh.normals->explicitFlags) &&
                mesh.normals->explicitFlags[index])
                vertex.explicitByFace[face] = mesh.normals->normals[index];
            else if (const uint32_t groups = mesh.faces[face].smoothingGroups)
                vertex.Add(FaceNormal(mesh, face) * Weight(mesh, face, corner), groups);
        }
    }
    // Merging has to wait until all faces are added, since a later face can still widen a record.
    std::ranges::for_each(vertices, &PlainVertex::Merge);
    return vertices;
}

// Material 0 has texture coordinates.
orv::TriangleObject PlainGroupMesh(const Mesh& mesh, uint32_t materialId)
{
    // The normals come from the tested code itself, as another test covers them. Only the welding
    // is done the plain way here.
    const VertexNormals normals = BuildVertexNormals(mesh);
    orv::TriangleObject result("m");
    std::vector<std::pair<uint32_t, WeldedCorner>> made;
    const auto indexOf = [&](int face, int corner) {
        const uint32_t vertex = mesh.faces[face].vertices[corner];
        const Point3 uv = materialId == 0 ? mesh.mapVerts(1)[mesh.mapFaces(1)[face][corner]] : Point3{};
        const WeldedCorner values{normals.CornerNormal(face, corner), uv.x, uv.y};
        // The earliest match wins. That matters because matching isn't transitive: a corner can
        // match two others that differ from each other.
        for (size_t i = 0; i < made.size(); ++i) {
            if (made[i].first == vertex && !made[i].second.Differs(values))
                return static_cast<int32_t>(i);
        }
        const Point3 point = mesh.vertices[vertex] * Matrix3();
        const Point3 normal = Normalize(Matrix3().VectorTransform(values.normal));
        result.add_vertex(point.x, point.y, point.z);
        result.add_normal(normal.x, normal.y, normal.z);
        if (materialId == 0)
            result.add_uv(uv.x, uv.y);
        made.emplace_back(vertex, values);
        return static_cast<int32_t>(made.size() - 1);
    };
    for (int face = 0; face < mesh.FaceCount(); ++face) {
        if (mesh.faces[face].materialId == materialId) {
            // A braced list is evaluated from left to right, while the order of function arguments
            // is open. indexOf appends vertices, so the order decides their numbers.
            const int32_t indices[] = {indexOf(face, 0), indexOf(face, 1), indexOf(face, 2)};
            result.add_triangle(indices[0], indices[1], indices[2]);
        }
    }
    return result;
}

// So few vertices that groups overlap in every way, and many faces are degenerate.
Mesh TangledMesh(std::mt19937& random, bool withNormals)
{
    // The generator's sequence is fixed by the standard, unlike that of the library's
    // distributions, so a seed gives the same mesh everywhere.
    const auto below = [&random](uint32_t limit) { return static_cast<uint32_t>(random() % limit); };
    const auto coordinate = [&] { return static_cast<float>(below(2000)) / 77 - 13; };
    const auto normalIndex = [&] { return static_cast<int>(below(6)) - 2; };

    Mesh mesh;
    // Four normals but three flags, so index 3 names a normal that has no flag.
    MeshNormalSpec normals{{{1, 2, 3}, {4, 5, 6}, {7, 8, 9}, {0, 0, 2}}, {}, {true, false, true}};
    mesh.channels[1].vertices = {
        {0, 0, 0}, {1e-7f, 0, 0}, {2e-7f, 0, 0}}; // the middle one matches both others
    for (int i = 0; i < 10; ++i)
        mesh.vertices.push_back({coordinate(), coordinate(), coordinate()});
    for (int i = 0; i < 30; ++i) {
        // Corners are drawn independently from ten vertices, so a face may use one twice. Joining
        // two random numbers with "and" sets each of the six bits in a quarter of the cases, and
        // the shift places them in the top bits, including the highest.
        mesh.faces.push_back({{below(10), below(10), below(10)},
                              (below(64) & below(64)) << 26,
                              static_cast<uint16_t>(below(2))});
        mesh.channels[1].faces.push_back({below(3), below(3), below(3)});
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
    // Face 0 has the weight pi / 2 and face 1 has 3 pi / 4. The factor pi and the doubled areas
    // cancel in the quotient, which leaves 0.75 / 0.25 = 3.
    mesh.vertices = {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {0, 2, 2}};
    mesh.faces = {{{0, 1, 2}, 1, 0}, {{0, 2, 3}, 1, 0}};
    const Point3 normal = BuildVertexNormals(mesh).CornerNormal(0, 0);
    EXPECT_NEAR(normal.x / normal.z, (1 * 0.75) / (0.5 * 0.5), 1e-5);
}

TEST(Welding, CornersDifferOnlyByMoreThanEpsilon)
{
    const WeldedCorner up{{0, 0, 1}};
    // For normals the squared distance counts: the offset sqrt(1e-7) gives 1e-7, below
    // FLT_EPSILON, and sqrt(2e-7) lies above it. Texture coordinates are compared one by one, and
    // a difference of exactly epsilon still matches. NaN matches too, as no comparison with it is
    // true.
    const std::pair<WeldedCorner, bool> cases[] = {{{{std::sqrt(1e-7f), 0, 1}}, false},
                                                   {{{std::sqrt(2e-7f), 0, 1}}, true},
                                                   {{{0, 0, 1}, FLT_EPSILON, -FLT_EPSILON}, false},
                                                   {{{0, 0, 1}, 2e-7f, 0}, true},
                                                   {{{0, 0, 1}, 0, -2e-7f}, true},
                                                   {{{NAN, 0, 0}, NAN, NAN}, false}};
    for (const auto& [other, differs] : cases)
        EXPECT_EQ(up.Differs(other), differs);
}

TEST(Welding, GivesEachGroupOfATangledMeshWhatAPlainSearchGives)
{
    // Sub-material 0 has a map and sub-material 1 has none, which is why the plain version writes
    // texture coordinates for material 0 alone.
    const auto scene = standin::ParseScene(R"({"nodes": [{"name": "N", "material": "multi"}], "materials": {
        "multi": {"subs": ["mapped", "plain"]}, "plain": {},
        "mapped": {"slots": [{"name": "Bump", "map": {"type": "bitmap", "file": "", "loaded": false}}]}}})",
                                           ".");
    Failures failures;
    std::mt19937 random(2);
    for (int round = 0; round < 100; ++round) {
        const Mesh mesh = TangledMesh(random, round % 2 == 1);
        GroupedMesh grouped(mesh, *scene->FindNode(WIDE("N")), 0, failures);
        ASSERT_EQ(grouped.GroupCount(), 2u);
        for (const uint32_t group : {0, 1}) {
            // Groups are numbered as their materials first appear. If face 0 has material 1, group
            // 0 is material 1 and group 1 is material 0, and the exclusive or swaps them
            // accordingly.
            orv::TriangleObject expected = PlainGroupMesh(mesh, group ^ mesh.faces[0].materialId);
            ASSERT_TRUE(NodeText(*grouped.BuildGroupMesh(group, "m", {})) == NodeText(expected))
                << "round " << round;
        }
    }
}
