#pragma once

#include "materials/MaterialRecord.h"
#include "max/Mesh.h"
#include "max/Node.h"

#include <span>

inline constexpr int MaterialSlotLimit = 128;

// A mesh's faces by host material. Groups are numbered in the order in which the faces first show them.
struct MaterialGroupTable {
    uint32_t GroupCount() const { return static_cast<uint32_t>(records.size()); }
    uint32_t SlotOf(const Face& face) const { return face.materialId % slotCount; }

    std::span<const int> FacesOf(uint32_t group) const
    {
        return std::span(faces).subspan(firstFace[group], firstFace[group + 1] - firstFace[group]);
    }

    uint32_t slotCount = 1;
    std::array<int32_t, MaterialSlotLimit> groupOfSlot{};
    std::vector<MaterialRecord> records;
    std::vector<int> faces; // group after group, each in the mesh's order
    std::array<uint32_t, MaterialSlotLimit + 1> firstFace{};
};

// Converts each group's material, at time t.
MaterialGroupTable NewMaterialGroups(const Mesh& mesh, INode& node, TimeValue t);
