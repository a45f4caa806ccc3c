/*
 * Writes omni and photometric point lights as tiny objects with a light shader. Both exporters
 * collect their values from the host and end in WriteLightObject, which makes the fixed sequence
 * of begin and end calls and runs a callback while the shader is open. WritePointLight supplies
 * that callback for plain points, whereas an IES light passes its own, along with a rotation.
 */
#include "lights/PointLights.h"

#include "common/HostIds.h"
#include "common/Matrices.h"
#include "lights/ColorTemperature.h"
#include "materials/AssetPaths.h"

using orv::orvSceneapi_oo;

namespace {

constexpr int WebDistribution = 3;
constexpr int WebBlockId = 3;
enum WebParameter : ParamID { WebFile, WebRotationX, WebRotationY, WebRotationZ };

// The renderer knows a point light only as the material of an object, so each gets a speck of a triangle.
template <class SetParameters>
void WriteLightObject(orvSceneapi_oo& oo, const LightNames& names,
                      const std::optional<orv::Matrix4d>& rotation, const char* shaderType,
                      SetParameters setParameters)
{
    constexpr float Size = 0.001f;
    // All three corners lie on one diagonal, so the triangle covers no area.
    constexpr float Vertices[] = {0, 0, 0, Size, Size, Size, 2 * Size, 2 * Size, 2 * Size};
    constexpr int32_t Triangle[] = {0, 1, 2};

    orvScene_api& api = *oo.api();
    api.begin_object(names.object.c_str(), true);
    if (rotation)
        oo.transform(*rotation);

    api.begin_geometry("triangles");
    oo.set_triples("vertices", Vertices);
    oo.set("triangles", std::span<const int32_t>(Triangle));
    api.end_geometry();

    api.begin_material(names.material.c_str(), true);
    api.begin_shader(nullptr, shaderType);
    setParameters();
    api.end_shader();
    api.bind_shader(ShaderKind::Surface, api.current_buffer());
    api.end_material();
    api.end_object();
}

// The power is in lumen for photometric lights and the host's plain intensity for omni lights,
// which inLumen tells the shader. It goes out as an integer.
void WritePointLight(orvSceneapi_oo& oo, const LightNames& names, bool inLumen, float power,
                     const orv::Rgb& color)
{
    WriteLightObject(oo, names, std::nullopt, "orv_point_light", [&] {
        oo.set("lumen", inLumen);
        oo.set("power", orv::saturated_int(power));
        oo.set("color", color.data());
    });
}

// Empty if the name does not end in "ies" or the file is found nowhere; the caller then writes a
// plain point light.
WideString FindWebFile(IParamBlock2& web, Interface& hostInterface)
{
    const WStr file = web.GetStr(WebFile, 0, 0);
    if (!file.EndsWith(WIDE("ies"), false))
        return {};
    return ResolveAssetPath(hostInterface, PhotometricAssetType, file.data());
}

// The parameters are in degrees, and x gets 90 added before the conversion: three zeros become
// 1.571, 0 and 0 radians.
orv::Matrix4d WebRotation(IParamBlock2& web)
{
    constexpr double RadiansPerDegree = 0.017453292519943295;
    const float x = web.GetFloat(WebRotationX, 0, 0) + 90;
    const float y = web.GetFloat(WebRotationY, 0, 0);
    const float z = web.GetFloat(WebRotationZ, 0, 0);
    orv::Matrix4d rotation = orv::IdentityMatrix4d;
    EulerRotation(rotation, x * RadiansPerDegree, y * RadiansPerDegree, z * RadiansPerDegree);
    return rotation;
}

} // namespace

void ExportOmniLight(GenLight& light, orvSceneapi_oo& oo, TimeValue t, const LightNames& names)
{
    Interval valid(0, 0);
    // The intensity follows t, whereas the colour is read at time 0.
    const float intensity = light.GetIntensity(t, valid);
    // Kept although the host's colour runs from 0 to 1: the renderer may rely on this scale.
    const Point3 color = light.GetRGBColor(0, valid) / 255;
    WritePointLight(oo, names, false, intensity, {color.x, color.y, color.z});
}

void ExportPhotometricPointLight(LightscapeLight& light, Interface& hostInterface, orvSceneapi_oo& oo,
                                 TimeValue t, const LightNames& names)
{
    // Stays null for any other distribution, and the block may be missing even for this one.
    IParamBlock2* web =
        light.DistributionCode() == WebDistribution ? light.GetParamBlockByID(WebBlockId) : nullptr;
    const WideString file = web ? FindWebFile(*web, hostInterface) : WideString();
    if (web && !file.empty()) {
        // An IES light gets only its file, no power or colour. The temporary WStr lives until set
        // returns, which keeps the pointer valid during the call.
        WriteLightObject(oo, names, WebRotation(*web), "orv_ies_light",
                         [&] { oo.set("file", WStr(file.c_str()).ToCStr()); });
    } else {
        const float lumen = LumenOf(light);
        WritePointLight(oo, names, true, lumen, KelvinToRGB(light, t));
    }
}
