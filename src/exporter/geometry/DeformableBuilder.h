#pragma once

#include "common/Failures.h"
#include "common/FrameRange.h"
#include "max/Interface.h"
#include "max/Node.h"
#include "model/DeformableAnimation.h"

struct DeformableBuilder {
    // Samples the node at every frame, or until the user cancels: an animation for each material group.
    // Frames are matched by group number, and a group keeps the material of its first sample.
    std::vector<std::shared_ptr<orv::DeformableAnimation>> SampleDeformable() const;

    INode& node;
    FrameRange frames;
    Interface& hostInterface;
    bool exportBones;
    Failures& failures;
};
