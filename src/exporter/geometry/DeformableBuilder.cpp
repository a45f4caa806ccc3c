/*
 * Samples a deforming node into mesh animations, one for each material group. Each frame is
 * evaluated, converted to triangles and split by GroupedMesh, and every group's mesh goes to the
 * animation with the same number. Failures during material conversion go to the shared Failures
 * object.
 */
#include "geometry/DeformableBuilder.h"

#include "common/HostObjects.h"
#include "common/Names.h"
#include "common/ScopeGuard.h"
#include "geometry/GroupedMesh.h"
#include "geometry/HostGeometry.h"
#include "model/Diffuse.h"

namespace {

// A skipped sample uses up its index too.
struct AdvanceFrameIndex {
    int32_t& frameIndex;

    void operator()() const { ++frameIndex; }
};

// An animation gets a material even if the record has none, in which case it is a new one for that
// group.
std::shared_ptr<orv::Material> MaterialOf(const MaterialRecord& record)
{
    if (record.material)
        return record.material;
    return std::make_shared<orv::Diffuse>("PLACEHOLDER");
}

} // namespace

std::vector<std::shared_ptr<orv::DeformableAnimation>> DeformableBuilder::SampleDeformable() const
{
    const std::string name = ToNarrowName(node.GetName());
    std::vector<std::shared_ptr<orv::DeformableAnimation>> animations;
    int32_t frameIndex = 0;

    for (const Frame frame : frames) {
        // Cancelling returns the samples taken so far, not an empty list.
        if (hostInterface.GetCancel())
            break;
        // Stands before the first `continue`, so that a skipped frame counts: if the second of
        // three is empty, the others have indices 0 and 2 and timestamps 0 and 66.
        const ScopeGuard advance(AdvanceFrameIndex{frameIndex});

        Object* object = EvalObject(node, frame.time, GeometryFamily);
        if (!object || !IsExportedGeometry(*object, exportBones))
            continue;
        bool deleteIt = false;
        auto* triangles = ConvertObject<TriObject>(*object, frame.time, TriangleMeshClassId, deleteIt);
        // Declared before the mesh, so it is destroyed after it: GroupedMesh reads these triangles
        // in place. For a failed conversion deleteIt is false, and the null pointer is not
        // touched.
        const ScopeGuard release(DeleteConvertedObject{deleteIt, triangles});
        if (!triangles || IsEmpty(triangles->TriangleMesh()))
            continue;

        GroupedMesh mesh(triangles->TriangleMesh(), node, frame.time, failures);
        const Matrix3 offset = ObjectOffset(node, frame.time, frames);
        for (uint32_t group = 0; group < mesh.GroupCount(); ++group) {
            // Groups come in rising order, so a new one is just past the end of the list. A later
            // frame with more groups opens more animations; one with fewer adds nothing to the
            // rest.
            if (group == animations.size()) {
                animations.push_back(
                    std::make_shared<orv::DeformableAnimation>(name, 0.0f, frames.DurationInSeconds()));
                animations.back()->set_material(MaterialOf(mesh.Record(group)));
            }
            animations[group]->add_frame({mesh.BuildGroupMesh(group, "temp", offset), frameIndex});
            animations[group]->add_timestamp(frame.Timestamp());
        }
    }
    return animations;
}
