/*
 * Computes the normals of a mesh's corners from smoothing groups, flat faces and normals specified
 * in the host. AddFace has to see all faces before MergeAndNormalize runs on any vertex. Smoothed
 * sums are in `records`: the first entries belong to the vertices by number, and further ones, for
 * faces that share no smoothing group, are linked behind them.
 */
#include "geometry/VertexNormals.h"

namespace {

struct Direction {
    // `length` is declared first because `unit` divides by it. For an edge of no length `unit` is
    // unusable, so CornerAngle tests the length before using it.
    explicit Direction(Point3 edge) : length(Length(edge)), unit(edge / length) {}

    float length;
    Point3 unit;
};

// The turn from one edge into the next: pi minus the corner's interior angle. Shading depends on it staying
// so.
float CornerAngle(const Direction& incoming, const Direction& outgoing)
{
    if (incoming.length == 0 || outgoing.length == 0)
        return 0;
    // Rounding can push the product just past 1, where acos gives no number. An equilateral corner
    // gives 120 degrees, 180 less 60.
    return std::acos(std::max(-1.0f, std::min(1.0f, Dot(incoming.unit, outgoing.unit))));
}

} // namespace

VertexNormals BuildVertexNormals(const Mesh& mesh)
{
    VertexNormals normals(mesh);
    for (int face = 0; face < mesh.FaceCount(); ++face)
        normals.AddFace(face);
    for (int vertex = 0; vertex < mesh.VertexCount(); ++vertex)
        normals.MergeAndNormalize(vertex);
    return normals;
}

VertexNormals::VertexNormals(const Mesh& mesh)
    : mesh(mesh), specified(mesh.GetSpecifiedNormals()), records(mesh.VertexCount())
{
    // Meshes without specified normals leave this list empty.
    if (specified)
        explicitNormals.assign(mesh.FaceCount(), {NotExplicit, NotExplicit, NotExplicit});
}

bool VertexNormals::IsExplicit(int faceIndex, int corner) const
{
    if (!specified)
        return false;
    const int normal = specified->GetNormalIndex(faceIndex, corner);
    // An index outside the flags counts as not explicit.
    return normal >= 0 && normal < specified->ExplicitFlagCount() && specified->IsExplicit(normal);
}

void VertexNormals::SetExplicitNormal(int faceIndex, int corner)
{
    // The normal is the vertex's within this face, and a degenerate face has that vertex more than once.
    const Face& face = mesh.FaceAt(faceIndex);
    // In a face with vertices 4, 4, 7, an explicit normal at corner 0 is recorded for corners 0
    // and 1. If corner 1 has one too, it comes later and replaces both.
    for (int other = 0; other < 3; ++other) {
        if (face.vertices[other] == face.vertices[corner])
            explicitNormals[faceIndex][other] = static_cast<int8_t>(corner);
    }
}

void VertexNormals::AddFace(int faceIndex)
{
    const Face& face = mesh.FaceAt(faceIndex);
    const Point3 a = mesh.VertexAt(face.vertices[0]);
    const Point3 b = mesh.VertexAt(face.vertices[1]);
    const Point3 c = mesh.VertexAt(face.vertices[2]);
    const Point3 normal = Cross(b - a, c - b); // its length makes the face's area part of its weight

    std::array<float, 3> weights{};
    if (face.smoothingGroups != 0) {
        const Direction ab(b - a), bc(c - b), ca(a - c);
        // The edges are paired in the order of the corners: corner 0 lies between ca, which
        // arrives, and ab, which leaves.
        weights = {CornerAngle(ca, ab), CornerAngle(ab, bc), CornerAngle(bc, ca)};
    } else {
        // Makes room at the first flat face and changes nothing after that. A mesh that is smooth
        // everywhere spends no memory on it.
        flatNormals.resize(mesh.FaceCount());
        flatNormals[faceIndex] = Normalize(normal);
    }

    for (int corner = 0; corner < 3; ++corner) {
        // A corner with an explicit normal adds nothing to the smoothed sum of its vertex.
        if (IsExplicit(faceIndex, corner))
            SetExplicitNormal(faceIndex, corner);
        else if (face.smoothingGroups != 0)
            Accumulate(face.vertices[corner], normal * weights[corner], face.smoothingGroups);
    }
}

// Adds to the first record in the vertex's chain that shares a smoothing group, or to the vertex's
// own if that is still unused. Failing both, it appends a record.
void VertexNormals::Accumulate(uint32_t vertex, Point3 normal, uint32_t smooth)
{
    VertexNormal* record = &records[vertex];
    while (record->smooth != 0 && (record->smooth & smooth) == 0) {
        // Zero can mark the end of a chain because record 0 is vertex 0's own, and so is not
        // linked from another.
        if (record->next == 0) {
            record->next = static_cast<uint32_t>(records.size());
            // May move the whole vector, so `record` must not be used after it. Links are indices,
            // not pointers, for the same reason.
            records.push_back({normal, smooth});
            return;
        }
        record = &records[record->next];
    }
    record->norm += normal;
    // The wider mask may now overlap a record further on. Faces with masks 1, 2 and 3 leave a
    // first record of mask 3 and a second of mask 2, which MergeAndNormalize joins.
    record->smooth |= smooth;
}

void VertexNormals::MergeAndNormalize(uint32_t vertex)
{
    uint32_t index = vertex;
    do {
        VertexNormal& record = records[index];
        // Holds the link, not the record, so that an absorbed record can be unhooked in place. The
        // overlap test keeps using the record's own mask; masks taken in are noted in `absorbed`.
        for (uint32_t* link = &record.next; *link != 0;) {
            VertexNormal& later = records[*link];
            if ((later.smooth & record.smooth) != 0) {
                record.norm += later.norm;
                record.absorbed |= later.smooth;
                *link = later.next;
            } else {
                link = &later.next;
            }
        }
        // Comes after the merging. Records further on are still plain sums at this point, so area
        // and angle keep their weight when they are added.
        record.norm = Normalize(record.norm);
        index = record.next;
    } while (index != 0);
}
