#include "geometry/MaterialGroups.h"

#include "materials/MaterialConversion.h"

#include <numeric>

namespace {

constexpr int32_t NoGroup = -1;

bool IsSupportedMaterialClass(Class_ID /*type*/)
{
    return true;
}

int32_t FindOrOpenGroup(MaterialGroupTable& table, Mtl* material, int slot, const Mesh& mesh, INode& node,
                        TimeValue t)
{
    const auto group =
        std::ranges::find(table.records, material, &MaterialRecord::hostMaterial) - table.records.begin();
    if (group == std::ssize(table.records)) {
        MaterialRecord& record = table.records.emplace_back(material, t);
        if (material && IsSupportedMaterialClass(material->ClassID()))
            ConvertMaterial(record, mesh, *material);
        else
            ConvertWireColorMaterial(record, node, slot, material);
    }
    return static_cast<int32_t>(group);
}

// Also leaves the size of each group in firstFace, one place on.
void BuildMaterialGroups(MaterialGroupTable& table, const Mesh& mesh, INode& node, TimeValue t)
{
    table.groupOfSlot.fill(NoGroup);
    Mtl* material = node.GetMtl();
    const int subMaterials = material ? std::min(material->NumSubMtls(), MaterialSlotLimit) : 0;
    table.slotCount = std::max(1, subMaterials);

    for (int face = 0; face < mesh.FaceCount(); ++face) {
        const auto slot = static_cast<int>(table.SlotOf(mesh.FaceAt(face)));
        int32_t& group = table.groupOfSlot[slot];
        if (group == NoGroup)
            group = FindOrOpenGroup(table, subMaterials > 0 ? material->GetSubMtl(slot) : material, slot,
                                    mesh, node, t);
        ++table.firstFace[group + 1];
    }
}

void SortFaces(MaterialGroupTable& table, const Mesh& mesh)
{
    std::partial_sum(table.firstFace.begin(), table.firstFace.end(), table.firstFace.begin());
    auto nextPlace = table.firstFace;
    table.faces.resize(mesh.FaceCount());
    for (int face = 0; face < mesh.FaceCount(); ++face)
        table.faces[nextPlace[table.groupOfSlot[table.SlotOf(mesh.FaceAt(face))]]++] = face;
}

} // namespace

MaterialGroupTable NewMaterialGroups(const Mesh& mesh, INode& node, TimeValue t)
{
    MaterialGroupTable table;
    BuildMaterialGroups(table, mesh, node, t);
    SortFaces(table, mesh);
    return table;
}
