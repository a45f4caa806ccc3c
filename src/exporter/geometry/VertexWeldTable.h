#pragma once

#include "max/Math.h"

#include <cfloat>
#include <cstdint>
#include <vector>

// An output vertex. Its index is its place in the table.
struct WeldedCorner {
    uint32_t vertex; // of the host's mesh
    Point3 normal;   // before any transform
    float u = 0;
    float v = 0;
    int32_t next = -1;
};

// Lets the corners of one host vertex share an output vertex where normal and coordinates agree.
class VertexWeldTable {
public:
    explicit VertexWeldTable(uint32_t vertexCount) : chains(vertexCount, -1) {}

    void Reserve(size_t cornerCount) { corners.reserve(cornerCount); }
    const std::vector<WeldedCorner>& Corners() const { return corners; }

    // The index of the first match, or else of the candidate, newly added.
    int32_t Weld(const WeldedCorner& candidate)
    {
        int32_t* link = &ChainAt(candidate.vertex);
        for (; *link >= 0; link = &corners[*link].next) {
            if (!Differ(corners[*link], candidate))
                return *link;
        }
        const int32_t index = *link = static_cast<int32_t>(corners.size());
        corners.push_back(candidate);
        return index;
    }

    // Touches only the chains in use, so a small group costs little in a large mesh.
    void ClearChains()
    {
        for (const WeldedCorner& corner : corners)
            ChainAt(corner.vertex) = -1;
        corners.clear();
    }

private:
    // Asked this way round, a NaN matches.
    static bool Differ(const WeldedCorner& a, const WeldedCorner& b)
    {
        const Point3 gap = a.normal - b.normal;
        return Dot(gap, gap) > FLT_EPSILON || std::abs(a.u - b.u) > FLT_EPSILON ||
               std::abs(a.v - b.v) > FLT_EPSILON;
    }

    int32_t& ChainAt(uint32_t vertex) { return chains[vertex]; }

    std::vector<int32_t> chains;
    std::vector<WeldedCorner> corners;
};
