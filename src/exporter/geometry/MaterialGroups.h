#pragma once

#include "materials/MaterialRecord.h"
#include "max/Mesh.h"
#include "max/Node.h"

inline constexpr int MaterialSlotLimit = 128;

struct FaceRun {
    uint32_t first;
    uint32_t end;
};

// Faces of one material mostly follow each other, so runs take far less memory than a list would.
struct FaceGroup {
    std::vector<FaceRun> runs;
    size_t count = 0;
};

// A mesh's faces by host material. Groups are numbered in the order in which the faces first show them.
struct MaterialGroupTable {
    int slotCount = 1;
    std::array<int32_t, MaterialSlotLimit> groupOfSlot{};
    std::vector<MaterialRecord> records; // by group
    std::vector<FaceGroup> faces;        // by group
};

// Converts each group's material, at time t.
MaterialGroupTable NewMaterialGroups(const Mesh& mesh, INode& node, TimeValue t, Failures& failures);
