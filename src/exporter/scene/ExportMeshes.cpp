/*
 * Exports geometry either as meshes, one part per group of faces, or as sampled animations.
 * ExportMesh turns the node into triangles with EvalTriangleMesh and writes each group through
 * ExportMeshGroup; ExportDeformable leaves the sampling to DeformableBuilder. Both return false
 * for a node that Update's filter skips.
 */
#include "scene/SceneExporter.h"

#include "common/HostObjects.h"
#include "common/Names.h"
#include "common/ScopeGuard.h"
#include "geometry/DeformableBuilder.h"
#include "geometry/GroupedMesh.h"
#include "geometry/HostGeometry.h"

bool SceneExporter::ExportMesh(INode& node)
{
    Object* object = SkippedByUpdate(node) ? nullptr : EvalObject(node, currentTime, GeometryFamily);
    if (!object)
        return false;
    // Geometry that the next check rejects is still added to the bounds.
    AddToSceneBounds(node, *object);
    if (!IsExportedGeometry(*object, options->Bones))
        return false;

    bool deleteIt = false;
    TriObject* triangles = EvalTriangleMesh(node, currentTime, deleteIt);
    // Declared before mesh, so the triangles outlive the GroupedMesh built from them.
    const ScopeGuard release(DeleteConvertedObject{deleteIt, triangles});
    if (!triangles || IsEmpty(triangles->TriangleMesh()))
        return false;

    GroupedMesh mesh(triangles->TriangleMesh(), node, currentTime, failures);
    for (uint32_t group = 0; group < mesh.GroupCount(); ++group)
        ExportMeshGroup(node, mesh, group);
    return true;
}

void SceneExporter::ExportMeshGroup(INode& node, GroupedMesh& mesh, uint32_t group)
{
    std::string name = ToNarrowName(node.GetName());
    const auto part = mesh.BuildGroupMesh(group, std::move(name), ObjectOffset(node, currentTime, Frames()));
    part->set_material(mesh.Record(group).material);
    part->write(*objectLayer);
}

TriObject* SceneExporter::EvalTriangleMesh(INode& node, TimeValue t, bool& deleteIt) const
{
    // The caller's guard reads this even when null is returned.
    deleteIt = false;
    Object* object = EvalObject(node, t);
    if (!object)
        return nullptr;
    // Frame files are imported on top of each other, so the later ones carry only what has just changed.
    const bool changedSinceLastFrame = object->ObjectValidity(t).Start() > int64_t{t} - ticksPerFrame;
    // With 160 ticks per frame and t at 480, an object valid from 321 has changed, one valid from
    // 320 has not. The start frame is exempt, so unchanged objects are still written there.
    if (perFrameMode && !changedSinceLastFrame && t != start)
        return nullptr;
    return ConvertObject<TriObject>(*object, t, TriangleMeshClassId, deleteIt);
}

bool SceneExporter::ExportDeformable(INode& node)
{
    if (SkippedByUpdate(node))
        return false;
    const auto animations =
        DeformableBuilder{node, Frames(), *hostInterface, options->Bones, failures}.SampleDeformable();
    for (const auto& animation : animations)
        animation->write(*objectLayer);
    return !animations.empty();
}
