#pragma once

#include "max/Mesh.h"

// The sum of the face normals of one set of smoothing groups at one vertex.
struct VertexNormal {
    Point3 norm;
    uint32_t smooth = 0;   // 0 until the first contribution
    uint32_t absorbed = 0; // the groups of the records that were merged into this one
    uint32_t next = 0;     // the vertex's next record; 0, always a head, ends the chain
};

// The normal of every corner of a mesh, in the object's own space. The mesh must outlive this.
class VertexNormals {
public:
    friend VertexNormals BuildVertexNormals(const Mesh& mesh);

    Point3 CornerNormal(int faceIndex, int corner) const
    {
        if (specified && explicitNormals[faceIndex][corner] != NotExplicit)
            return specified->GetNormal(faceIndex, explicitNormals[faceIndex][corner]);
        const Face& face = mesh.FaceAt(faceIndex);
        return face.smoothingGroups == 0 ? flatNormals[faceIndex]
                                         : GroupNormal(face.vertices[corner], face.smoothingGroups);
    }

    // If so, the two faces have the same normal at any vertex that they share. If not, they still may.
    bool ShareNormals(int faceA, int faceB) const
    {
        const uint32_t groups = mesh.FaceAt(faceA).smoothingGroups;
        return !specified && groups != 0 && groups == mesh.FaceAt(faceB).smoothingGroups;
    }

private:
    static constexpr int8_t NotExplicit = -1;

    explicit VertexNormals(const Mesh& mesh);

    bool IsExplicit(int faceIndex, int corner) const;
    void SetExplicitNormal(int faceIndex, int corner);
    void AddFace(int faceIndex);
    void Accumulate(uint32_t vertex, Point3 normal, uint32_t smooth);
    void MergeAndNormalize(uint32_t vertex);

    // The vertex's first record that has one of the bits in that field, or else its last.
    const VertexNormal& FirstWith(uint32_t vertex, uint32_t VertexNormal::*field, uint32_t smooth) const
    {
        const VertexNormal* record = &records[vertex];
        while ((record->*field & smooth) == 0 && record->next != 0)
            record = &records[record->next];
        return *record;
    }

    Point3 GroupNormal(uint32_t vertex, uint32_t smooth) const
    {
        const VertexNormal& own = FirstWith(vertex, &VertexNormal::smooth, smooth);
        return (own.smooth & smooth) != 0 ? own.norm
                                          : FirstWith(vertex, &VertexNormal::absorbed, smooth).norm;
    }

    const Mesh& mesh;
    const MeshNormalSpec* specified;
    // Each vertex's head at its own index, and the rest of all chains behind those.
    std::vector<VertexNormal> records;
    // By face, for those without a smoothing group. Empty if there are none.
    std::vector<Point3> flatNormals;
    // For each corner, the corner of its face whose specified normal it takes. Empty if none are specified.
    std::vector<std::array<int8_t, 3>> explicitNormals;
};

VertexNormals BuildVertexNormals(const Mesh& mesh);
