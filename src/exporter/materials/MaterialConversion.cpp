/*
 * Fills a MaterialRecord with a generic material made from a host material or from a node's wire
 * colour. ConvertMaterial picks a converter by class ID, which sets the colours and bump height it
 * can find and passes texture maps to ExportTextureSlot. The converters differ mainly in how they
 * find those maps: by slot name, by fixed parameter ID or by parameter name.
 */
#include "materials/MaterialConversion.h"

#include "common/HostIds.h"
#include "common/Names.h"
#include "materials/Textures.h"

#include <span>

namespace {

// The host is asked for this many, whatever a material has.
constexpr int ExaminedSlots = 20;
constexpr int ExaminedBlocks = 20;

struct NamedSlot {
    WideView name;
    TextureSlot slot;
};

// Two names lead to SpecularSlot. If both maps are enabled, both are exported to it, in the order
// of the material's own slots.
constexpr NamedSlot StandardSlots[] = {
    {WIDE("Diffuse Color"), DiffuseSlot},   {WIDE("Opacity"), OpacitySlot},         {WIDE("Bump"), BumpSlot},
    {WIDE("Specular Color"), SpecularSlot}, {WIDE("Specular Level"), SpecularSlot},
};

constexpr NamedSlot GenericSlots[] = {
    {WIDE("Diffuse Color"), DiffuseSlot},
    {WIDE("Opacity"), OpacitySlot},
    {WIDE("Bump"), BumpSlot},
    {WIDE("Specular"), SpecularSlot},
};

constexpr NamedSlot NamedMapSlots[] = {
    {WIDE("texmap_bump"), BumpSlot},
    {WIDE("texmap_diffuse_color"), DiffuseSlot},
    {WIDE("texmap_specular_glossiness"), SpecularSlot},
};

// The match is exact, and a name that is not in the table exports nothing.
void ExportNamedTexture(MaterialRecord& record, Mtl& material, const Mesh& mesh, Texmap* map, WideView name,
                        std::span<const NamedSlot> slots)
{
    for (const NamedSlot& candidate : slots) {
        if (candidate.name == name)
            ExportTextureSlot(record, material, mesh, map, candidate.slot);
    }
}

// "Bump Map" becomes "Bump", the form that GenericSlots uses. The result is a view into the
// argument, whose text must outlive it.
WideView WithoutMapSuffix(WideView name)
{
    constexpr WideView suffix = WIDE(" Map");
    return name.ends_with(suffix) ? name.substr(0, name.size() - suffix.size()) : name;
}

void SetColor(MaterialRecord& record, Color color)
{
    record.material->set_color(color.r, color.g, color.b);
}

// Shininess scales the colour: a component of 0.8 at shininess 0.5 gives 0.4, and shininess 0
// gives black.
void SetSpecular(MaterialRecord& record, Color color, float shininess)
{
    record.material->set_specular(color.r * shininess, color.g * shininess, color.b * shininess);
}

void ConvertStandardMaterial(MaterialRecord& record, const Mesh& mesh, StdMat2& material)
{
    SetColor(record, material.GetDiffuse(record.time));
    const float shininess = material.GetShininess(record.time);
    SetSpecular(record, material.GetSpecular(record.time), shininess);

    for (int i = 0; i < ExaminedSlots; ++i) {
        const WStr name = material.GetSubTexmapSlotName(i);
        Texmap* map = material.GetSubTexmap(i);
        if (material.MapEnabled(i))
            ExportNamedTexture(record, material, mesh, map, name.data(), StandardSlots);
    }
}

// Either block may be missing, and the other is still converted. One colour serves as both diffuse
// and specular.
void ConvertColorBlockMaterial(MaterialRecord& record, const Mesh& mesh, Mtl& material)
{
    constexpr ParamID ColorParameter = 1;
    // Each map has its own switch: 150 turns on map 100, and 153 turns on map 103.
    constexpr struct {
        ParamID enabled, map;
        TextureSlot slot;
    } MapParameters[] = {{150, 100, DiffuseSlot}, {153, 103, BumpSlot}};

    IParamBlock2* colors = material.GetParamBlock(1);
    IParamBlock2* maps = material.GetParamBlock(4);
    if (colors) {
        const Color color = colors->GetColor(ColorParameter, record.time, 0);
        SetColor(record, color);
        SetSpecular(record, color, 1);
    }
    for (const auto& parameters : MapParameters) {
        if (maps && maps->GetInt(parameters.enabled, 0, 0) != 0)
            ExportTextureSlot(record, material, mesh, maps->GetTexmap(parameters.map, 0, 0), parameters.slot);
    }
}

void ConvertNamedMapMaterial(MaterialRecord& record, const Mesh& mesh, Mtl& material)
{
    constexpr ParamID BumpAmountParameter = 5;
    constexpr float BumpAmountScale = 0.05f;

    // A missing block counts as 0 parameters, which keeps the loop from dereferencing null.
    IParamBlock2* block = material.GetParamBlock(0);
    const int count = block ? block->NumParams() : 0;
    for (ParamID id = 0; id < count; ++id) {
        const WStr name = block->GetLocalName(id, -1);
        const int type = block->GetParameterType(id);
        // The amount is scaled down here, 2 becoming 0.1, whereas ConvertBumpParameters takes its
        // amount as it is.
        if (id == BumpAmountParameter)
            record.material->set_bump_height(block->GetFloat(id, record.time, 0) * BumpAmountScale);
        if (type == MapParameterType)
            ExportNamedTexture(record, material, mesh, block->GetTexmap(id, 0, 0), name.data(),
                               NamedMapSlots);
    }
}

// Walks the block by index and translates each index to its ID, which the other calls take. The
// bump amount is read at time 0.
void ConvertBumpParameters(MaterialRecord& record, const Mesh& mesh, Mtl& material, IParamBlock2& block)
{
    const int count = block.NumParams();
    for (int i = 0; i < count; ++i) {
        const ParamID id = block.IndextoID(i);
        const ParamDef definition = block.GetParamDef(id);
        const WideView name = definition.int_name;
        if (name == WIDE("bump_map_amt"))
            record.material->set_bump_height(block.GetFloat(id, 0, 0));
        else if (definition.type == MapParameterType && name == WIDE("bump_map"))
            ExportTextureSlot(record, material, mesh, block.GetTexmap(id, 0, 0), BumpSlot);
    }
}

// Takes every class that has no converter of its own, so it uses only the general Mtl interface.
// Blocks come before slots, so a bump map found in both is exported from its block first.
void ConvertGenericMaterial(MaterialRecord& record, const Mesh& mesh, Mtl& material)
{
    SetColor(record, material.GetDiffuse(0, false));
    const float shininess = material.GetShininess(0, false);
    SetSpecular(record, material.GetSpecular(0, false), shininess);

    for (int i = 0; i < ExaminedBlocks; ++i) {
        if (IParamBlock2* block = material.GetParamBlock(i))
            ConvertBumpParameters(record, mesh, material, *block);
    }
    for (int i = 0; i < ExaminedSlots; ++i) {
        const WStr name = material.GetSubTexmapSlotName(i);
        Texmap* map = material.GetSubTexmap(i);
        if (map && material.SubTexmapOn(i))
            ExportNamedTexture(record, material, mesh, map, WithoutMapSuffix(name.data()), GenericSlots);
    }
}

} // namespace

void ConvertMaterial(MaterialRecord& record, const Mesh& mesh, Mtl& material)
{
    // Clears what an earlier conversion may have left in the record. The new material must exist
    // before the dispatch, since the converters write to it through the record.
    record.uvTransform = Matrix3();
    record.material = std::make_shared<orv::GenericMaterial>(ToNarrowName(material.GetName()));

    // The cast to StdMat2 below rests on this ID alone.
    const Class_ID type = material.ClassID();
    if (type == ColorBlockMaterialClassId)
        ConvertColorBlockMaterial(record, mesh, material);
    else if (type == NamedMapMaterialClassId)
        ConvertNamedMapMaterial(record, mesh, material);
    else if (type == StandardMaterialClassId)
        ConvertStandardMaterial(record, mesh, static_cast<StdMat2&>(material));
    else
        ConvertGenericMaterial(record, mesh, material);
}

// Without a material, the record's name is built from the node, slot and colour, and the new
// material shares it. With one, record.name stays as it was and the material's own name is used.
void ConvertWireColorMaterial(MaterialRecord& record, INode& node, int slot, Mtl* material)
{
    constexpr size_t LongestName = 255;
    const uint32_t wire = node.GetWireColor();
    // Red is the lowest byte: 0x00FF8040 gives red 64, green 128 and blue 255.
    const uint8_t red = wire & 0xff, green = wire >> 8 & 0xff, blue = wire >> 16 & 0xff;

    if (!material) {
        using std::to_string;
        record.name = ToNarrowName(node.GetName()) + " - EmptyMaterial#" + to_string(slot) + " : " +
                      to_string(red) + ':' + to_string(green) + ':' + to_string(blue);
        // The minimum makes this only ever shorten; resize alone would pad a short name with null
        // characters.
        record.name.resize(std::min(record.name.size(), LongestName));
    }
    record.material =
        std::make_shared<orv::GenericMaterial>(material ? ToNarrowName(material->GetName()) : record.name);
    SetColor(record, {static_cast<float>(red) / 255, static_cast<float>(green) / 255,
                      static_cast<float>(blue) / 255});
}
