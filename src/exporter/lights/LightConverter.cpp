/*
 * Sorts a node's light by class and hands it to the exporter for its kind, photometric lights by
 * shape as well. A sky light writes nothing to the scene and only leaves its image path in
 * environmentPath, which is therefore final only after the last light has been converted.
 */
#include "lights/LightConverter.h"

#include "common/HostIds.h"
#include "common/HostObjects.h"
#include "common/Names.h"
#include "lights/AreaLights.h"
#include "lights/PointLights.h"
#include "materials/AssetPaths.h"

namespace {

constexpr int OmniTypeCode = 0;
constexpr ParamID SkyMapParameter = 2;

// Null for a reference that is no parameter block, or whose map is missing or not a bitmap.
BitmapTex* SkyMapIn(ReferenceMaker* reference)
{
    if (!reference || reference->SuperClassID() != ParamBlockFamily)
        return nullptr;
    Texmap* map = nullptr;
    Interval valid = NoTime;
    if (auto* block = dynamic_cast<IParamBlock2*>(reference))
        block->GetValue(SkyMapParameter, 0, map, valid, 0);
    return map && map->ClassID() == BitmapMapClassId ? static_cast<BitmapTex*>(map) : nullptr;
}

} // namespace

void LightConverter::ConvertLight(INode& node, orv::orvSceneapi_oo& oo, TimeValue t)
{
    Object* object = EvalObject(node, t);
    const std::string name = ToNarrowName(node.GetName());
    // The counter goes up even for a null object or a light that writes nothing, so the numbers
    // may have gaps. Only the material's name carries it.
    const LightNames names{name, name + std::to_string(lightCounter++)};
    if (!object)
        return;

    // The option is tested inside, so that a photometric light that is switched off is not tried
    // as a sky or omni light.
    if (object->IsSubClassOf(PhotometricLightClassId)) {
        if (options.PhotometricLights)
            ConvertPhotometricLight(static_cast<LightscapeLight&>(*object), oo, t, names);
    } else if (options.SkyLights && object->CanConvertToType(SkyLightClassId)) {
        RememberSkyImage(*object, t);
    } else if (object->CanConvertToType(OmniLightClassId)) {
        if (auto& light = static_cast<GenLight&>(*object); light.Type() == OmniTypeCode)
            ExportOmniLight(light, oo, t, names);
    }
}

void LightConverter::ConvertPhotometricLight(LightscapeLight& light, orv::orvSceneapi_oo& oo, TimeValue t,
                                             const LightNames& names)
{
    switch (ShapeOf(light)) {
    case PhotometricPoint:
        return ExportPhotometricPointLight(light, *hostInterface, oo, t, names);
    case PhotometricFlat:
        return ExportFlatAreaLight(light, oo, t, names);
    case PhotometricSphere:
        return ExportSphereAreaLight(light, oo, t, names);
    case PhotometricTwoRing:
        return ExportTwoRingAreaLight(light, oo, t, names);
    case PhotometricOther:
        return;
    }
}

void LightConverter::RememberSkyImage(Object& sky, TimeValue t)
{
    for (int i = 0; i < sky.NumRefs(); ++i) {
        // A map without a path keeps the one found before it.
        if (BitmapTex* map = SkyMapIn(sky.GetReference(i)))
            environmentPath = BitmapPath(*map, t).value_or(environmentPath);
    }
}
