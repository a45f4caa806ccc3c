/*
 * Holds a triangle mesh whose faces index into shared arrays. Map channels and specified normals
 * keep faces of their own, so one corner can have a different index in each. A missing channel or
 * normal set comes back as a null pointer, which callers have to test. The accessors by index do
 * no range check.
 */
#pragma once

#include "max/Object.h"

#include <map>
#include <optional>
#include <vector>

struct Face {
    std::array<std::uint32_t, 3> vertices;
    std::uint32_t smoothingGroups;
    std::uint16_t materialId;
};

using MapFace = std::array<std::uint32_t, 3>;

struct MapChannel {
    std::vector<Point3> vertices;
    std::vector<MapFace> faces;
};

struct MeshNormalSpec {
    // Below 0 for a corner without a normal.
    int GetNormalIndex(int face, int corner) const { return faces[face][corner]; }
    // Needs a corner whose index is 0 or more; a negative one would read outside the array.
    const Point3& GetNormal(int face, int corner) const { return normals[GetNormalIndex(face, corner)]; }
    int ExplicitFlagCount() const { return static_cast<int>(explicitFlags.size()); }
    bool IsExplicit(int normal) const { return explicitFlags[normal]; }

    std::vector<Point3> normals;
    std::vector<std::array<int, 3>> faces;
    // Indexed by normal, not by corner.
    std::vector<bool> explicitFlags;
};

// The data is for the host to fill; a plug-in keeps to the functions.
struct Mesh {
    int VertexCount() const { return static_cast<int>(vertices.size()); }
    int FaceCount() const { return static_cast<int>(faces.size()); }
    const Point3& VertexAt(std::uint32_t index) const { return vertices[index]; }
    const Face& FaceAt(int index) const { return faces[index]; }

    bool mapSupport(int channel) const { return channels.contains(channel); }
    const Point3* mapVerts(int channel) const
    {
        // The check also keeps at from throwing for an absent channel.
        return mapSupport(channel) ? channels.at(channel).vertices.data() : nullptr;
    }
    const MapFace* mapFaces(int channel) const
    {
        return mapSupport(channel) ? channels.at(channel).faces.data() : nullptr;
    }

    const MeshNormalSpec* GetSpecifiedNormals() const { return normals ? &*normals : nullptr; }

    std::vector<Point3> vertices;
    std::vector<Face> faces;
    std::map<int, MapChannel> channels;
    std::optional<MeshNormalSpec> normals;
};

class TriObject : public Object {
public:
    virtual const Mesh& TriangleMesh() = 0;
};
