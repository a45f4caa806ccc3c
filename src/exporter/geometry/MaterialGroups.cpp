/*
 * Sorts a mesh's faces by the material they show and converts each material when its first face
 * turns up. A face's material id leads to a slot, the slot to a group, and the group to a record
 * and a list of face runs. Materials that no face uses are not converted.
 */
#include "geometry/MaterialGroups.h"

#include "materials/MaterialConversion.h"

namespace {

constexpr int32_t NoGroup = -1;

bool IsSupportedMaterialClass(Class_ID /*type*/)
{
    return true;
}

int32_t FindOrOpenGroup(MaterialGroupTable& table, Mtl* material, int slot, const Mesh& mesh, INode& node,
                        TimeValue t, Failures& failures)
{
    // Compares pointers, so two slots with the same material share a group, as do slots that have
    // none.
    const auto group =
        std::ranges::find(table.records, material, &MaterialRecord::hostMaterial) - table.records.begin();
    if (group == std::ssize(table.records)) {
        // The two lists grow together, because a group's number is its index in both.
        table.faces.emplace_back();
        MaterialRecord& record = table.records.emplace_back(material, t, failures);
        if (material && IsSupportedMaterialClass(material->ClassID()))
            ConvertMaterial(record, mesh, *material);
        else
            ConvertWireColorMaterial(record, node, slot, material);
    }
    return static_cast<int32_t>(group);
}

void AddFace(FaceGroup& group, uint32_t face)
{
    // Faces 0, 1, 2 and 5 become the runs 0 to 3 and 5 to 6, ends excluded. This relies on faces
    // arriving in rising order.
    if (group.runs.empty() || group.runs.back().end != face)
        group.runs.push_back({face, face});
    ++group.runs.back().end;
    ++group.count;
}

void BuildMaterialGroups(MaterialGroupTable& table, const Mesh& mesh, INode& node, TimeValue t,
                         Failures& failures)
{
    table.groupOfSlot.fill(NoGroup);
    Mtl* material = node.GetMtl();
    // The limit keeps every slot inside groupOfSlot. Without sub-materials one slot remains, so
    // the remainder below does not divide by zero.
    const int subMaterials = material ? std::min(material->NumSubMtls(), MaterialSlotLimit) : 0;
    table.slotCount = std::max(1, subMaterials);

    for (int face = 0; face < mesh.FaceCount(); ++face) {
        // Ids beyond the last slot wrap around: with 3 slots, id 5 shows slot 2.
        const int slot = mesh.FaceAt(face).materialId % table.slotCount;
        // A reference into a fixed array, so it stays valid while a new group makes the vectors
        // grow. Setting it spares the slot's later faces the search.
        int32_t& group = table.groupOfSlot[slot];
        if (group == NoGroup)
            group = FindOrOpenGroup(table, subMaterials > 0 ? material->GetSubMtl(slot) : material, slot,
                                    mesh, node, t, failures);
        AddFace(table.faces[group], face);
    }
}

} // namespace

MaterialGroupTable NewMaterialGroups(const Mesh& mesh, INode& node, TimeValue t, Failures& failures)
{
    MaterialGroupTable table;
    BuildMaterialGroups(table, mesh, node, t, failures);
    return table;
}
