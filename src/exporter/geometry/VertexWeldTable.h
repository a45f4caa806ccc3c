#pragma once

#include "max/Math.h"

#include <cfloat>
#include <cstdint>
#include <vector>

// What two corners of one host vertex must agree in to share an output vertex.
struct WeldedCorner {
    Point3 normal; // before any transform
    float u = 0;
    float v = 0;

    // Asked this way round, a NaN matches.
    bool Differs(const WeldedCorner& other) const
    {
        const Point3 gap = normal - other.normal;
        return Dot(gap, gap) > FLT_EPSILON || std::abs(u - other.u) > FLT_EPSILON ||
               std::abs(v - other.v) > FLT_EPSILON;
    }
};

// For each host vertex, the chain of the output vertices made from it. An output vertex is remembered only by
// the corner that made it: looking its values up again is cheaper than the fresh memory to keep them.
class VertexWeldTable {
public:
    struct OutputVertex {
        uint32_t corner;
        int32_t next;
    };

    explicit VertexWeldTable(uint32_t vertexCount) : chains(vertexCount, -1) {}

    void Reserve(size_t cornerCount) { vertices.reserve(cornerCount); }
    const std::vector<OutputVertex>& Vertices() const { return vertices; }

    // The index of the first output vertex whose corner `matches`, or else of a new one.
    template <class Matches>
    int32_t Weld(uint32_t vertex, uint32_t corner, Matches matches)
    {
        int32_t* link = &ChainAt(vertex);
        for (; *link >= 0; link = &vertices[*link].next) {
            if (matches(vertices[*link].corner))
                return *link;
        }
        const int32_t index = *link = static_cast<int32_t>(vertices.size());
        vertices.push_back({corner, -1});
        return index;
    }

    // Touches only the chains in use, so a small group costs little in a large mesh.
    template <class VertexOfCorner>
    void ClearChains(VertexOfCorner vertexOf)
    {
        for (const OutputVertex& output : vertices)
            ChainAt(vertexOf(output.corner)) = -1;
        vertices.clear();
    }

private:
    int32_t& ChainAt(uint32_t vertex) { return chains[vertex]; }

    std::vector<int32_t> chains;
    std::vector<OutputVertex> vertices;
};
