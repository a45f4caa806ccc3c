/*
 * Fills one texture slot of a record's material. ExportTextureSlot drops a null map or one whose
 * channel the mesh lacks, notes the channel, and gets a file path: a bitmap map names its own
 * file, any other map is rendered to a PNG. The path then goes to the material's setter for that
 * slot.
 */
#include "materials/Textures.h"

#include "common/HostIds.h"
#include "common/Names.h"
#include "materials/AssetPaths.h"
#include "materials/RenderedMaps.h"

#include <functional>

using orv::GenericMaterial;

namespace {

// By TextureSlot.
constexpr struct {
    const WideChar* word;
    void (GenericMaterial::*setTexture)(std::string);
    int MaterialRecord::*channel;
} Slots[] = {
    {WIDE("diffuse"), &GenericMaterial::set_diffuse_texture, &MaterialRecord::diffuseChannel},
    {WIDE("bump"), &GenericMaterial::set_bump_texture, &MaterialRecord::bumpChannel},
    {WIDE("specular"), &GenericMaterial::set_specular_texture, &MaterialRecord::specularChannel},
    {WIDE("opacity"), &GenericMaterial::set_opacity_texture, &MaterialRecord::opacityChannel},
};

} // namespace

void ExportTextureSlot(MaterialRecord& record, Mtl& material, const Mesh& mesh, Texmap* map, TextureSlot slot)
{
    if (!map)
        return;
    const int channel = map->GetMapChannel();
    if (!mesh.mapSupport(channel))
        return;
    const auto [word, setTexture, channelField] = Slots[slot];
    record.*channelField = channel;

    std::optional<std::string> texture;
    if (map->ClassID() == BitmapMapClassId) {
        // The record has one transform for all slots, so the last bitmap exported decides it.
        map->GetUVTransform(record.uvTransform);
        texture = BitmapPath(static_cast<BitmapTex&>(*map), record.time);
    } else {
        const WideString path = RenderedMapPath(material.GetName(), word);
        RenderMapToPng(*map, path, record.failures);
        texture = ToScenePath(path);
    }
    // record.material must already exist here, since the setter is called through it.
    if (texture)
        std::invoke(setTexture, record.material, *texture);
}
