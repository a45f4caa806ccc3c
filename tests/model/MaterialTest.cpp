/*
 * Writes each kind of material and compares the result with the exact scene text. Simple materials
 * hold one surface block, while the others write numbered shaders that refer to earlier numbers
 * and end by naming the surface. Setters are called between writes on the same object, so the
 * order of the steps within a test matters. The fixture keeps its locale in place throughout, and
 * the expected numbers have a decimal point all the same.
 */
#include "model/AreaLightMaterial.h"
#include "model/CurveMaterial.h"
#include "model/Diffuse.h"
#include "model/GenericMaterial.h"
#include "support/CommaLocale.h"
#include "support/SceneText.h"

#include <gmock/gmock.h>

using namespace orv;
using testing::HasSubstr;

namespace {

std::string MaterialBlock(const std::string& network)
{
    return "material \"m\" {\n" + network + "flags 4096\n}\n";
}

// The colour is given as it is spelled in the scene, such as "0 0 0".
std::string TextureNode(int number, const std::string& file, const std::string& color)
{
    return "#define shader " + std::to_string(number) +
           " texture2_rgb {\n\"uv_projection\" 4,\n\"texture\" \"" + file +
           "\",\n\"uv_scale_u\" 1,\n\"uv_scale_v\" 1,\n\"blend_color\" off,\n\"default_color\" " + color +
           ",\n}\n";
}

class Materials : public testing::Test {
    CommaLocale locale;
};

} // namespace

TEST_F(Materials, DiffuseClampsItsColourAndLinksVertexColours)
{
    Diffuse material("m");
    EXPECT_EQ(NodeText(material), MaterialBlock("surface \"orv_diffuse\" {\n\"diffuse\" 0.75 0.5 0.5,\n}\n"));

    // Each channel is clamped to 0..1, so this is written as 1 0 0.5. The vertex colour is linked
    // in addition to the plain colour and does not replace it.
    material.set_color(1.5f, -0.25f, 0.5f);
    material.set_vertex_color(true);
    material.set_shader_type("other");
    EXPECT_EQ(NodeText(material), MaterialBlock(R"(surface "other" {
"diffuse" 1 0 0.5,
"diffuse" ! "vertex_color" {
"default_color" 0.8 0.8 0.8,
},
}
)"));
}

TEST_F(Materials, ADefinedMaterialIsOnlyReferredTo)
{
    Diffuse material("m");
    // Has to be taken before the definition, because afterwards the same call yields only the
    // name.
    const std::string whole = NodeText(material);
    EXPECT_EQ(LayerText([&](orvSceneapi_oo& oo) { material.define(oo); }), "\n#define " + whole);
    EXPECT_EQ(NodeText(material), "material \"m\"\n");
}

TEST_F(Materials, ACurveMaterialTakesThreeNumbersAtEveryWrite)
{
    CurveMaterial material("m");
    const std::string twice = LayerText([&](orvSceneapi_oo& oo) {
        oo.write(material);
        oo.write(material);
    });
    // The first write used up the numbers 1 to 3, so the second of the next three shaders is 5.
    EXPECT_THAT(twice, HasSubstr("#define shader 5 orv_curve_randomize {\n\"map\" 0.75 0.5 0.5,\n"));

    material.set_vertex_color(true);
    // A new text starts counting at 1 again. With vertex colours, "map" links to shader 1 where it
    // held a plain colour before.
    EXPECT_EQ(NodeText(material), MaterialBlock(R"(#define shader 1 vertex_color {
}
#define shader 2 orv_curve_randomize {
"map" ! 1,
"hue" 0.1,
"value" 0.1,
}
#define shader 3 orv_diffuse {
"diffuse" ! 2,
}
surface 3
)"));
}

TEST_F(Materials, AnAreaLightsPowerIsTruncatedAndSaturates)
{
    const auto block = [](const std::string& color, const std::string& lumen, const std::string& power) {
        return MaterialBlock("surface \"orv_mesh_light\" {\n\"color\" " + color + ",\n\"lumen\" " + lumen +
                             ",\n\"power\" " + power + ",\n}\n");
    };
    AreaLightMaterial material("m");
    EXPECT_EQ(NodeText(material), block("1 1 1", "off", "100"));

    // Unlike the diffuse colour, this one is not clamped.
    material.set_color(2, -1, 2);
    // Converting the last three directly to int would be undefined in C++, so the limits and 0 for
    // NaN are pinned here.
    const std::pair<float, const char*> cases[] = {
        {1200.7f, "1200"}, {-0.5f, "0"}, {0x1p31f, "2147483647"}, {-INFINITY, "-2147483648"}, {NAN, "0"}};
    for (auto [lumen, power] : cases) {
        // Also turns "lumen" from off to on.
        material.set_lumen(lumen);
        EXPECT_EQ(NodeText(material), block("2 -1 2", "on", power));
    }
}

TEST_F(Materials, AGenericMaterialIsPlasticOnceItHasAnythingSpecular)
{
    const std::string diffuse =
        MaterialBlock("#define shader 1 orv_diffuse {\n\"diffuse\" 0.75 0.5 0.5,\n}\nsurface 1\n");
    GenericMaterial material("m");
    EXPECT_EQ(NodeText(material), diffuse);

    material.set_specular_texture("s.png");
    // The texture alone is enough to make the material plastic; its default colour is the specular
    // one, still black.
    EXPECT_THAT(NodeText(material), HasSubstr(TextureNode(1, "s.png", "0 0 0") +
                                              "#define shader 2 orv_plastic_simple {\n\"specular\" ! 1,\n"));
    // An empty name takes the texture away again, and the material returns to plain diffuse.
    material.set_specular_texture("");
    EXPECT_EQ(NodeText(material), diffuse);

    // A diffuse texture adds a node but does not make the material plastic.
    material.set_diffuse_texture("d.png");
    EXPECT_EQ(
        NodeText(material),
        MaterialBlock(
            TextureNode(1, "d.png", "0.75 0.5 0.5") +
            "#define shader 2 orv_diffuse {\n\"diffuse\" ! 1,\n\"diffuse\" 0.75 0.5 0.5,\n}\nsurface 2\n"));

    material.set_specular(1.5f, 0.5f, -1);
    // The specular colour set above keeps the material plastic even without a texture.
    material.set_specular_texture("");
    EXPECT_THAT(NodeText(material), HasSubstr("\"specular\" 1 0.5 0,\n\"roughness\" 0,\n"));
}

TEST_F(Materials, BumpAndOpacityWrapTheBaseShader)
{
    GenericMaterial material("m");
    material.set_specular(0.2f, 0.2f, 0.2f);
    material.set_diffuse_texture("base.png");
    material.set_specular_texture("gloss.png");
    material.set_bump_texture("bump.png");
    material.set_opacity_texture("mask.png");

    // Textures take 1 and 2 and the plastic shader 3. The bump map, 5, wraps 3 using texture 4.
    // The opacity shader, 7, uses the mask, 6, and the composite, 8, joins 7 and 5 and becomes the
    // surface.
    const std::string upToTheArray = R"(#define shader 3 orv_plastic_simple {
"diffuse" ! 1,
"specular" ! 2,
"diffuse" 0.75 0.5 0.5,
"specular" 0.2 0.2 0.2,
"roughness" 0,
}
#define shader 4 texture2_rgb {
"texture" "bump.png",
"uv_projection" 4,
"bump_height" 0.1,
"uv_scale_u" 1,
"uv_scale_v" 1,
"bump_mode" 0,
}
#define shader 5 orv_bumpmap {
"bumpmap" 4,
"shader" 3,
}
#define shader 6 texture2_rgba {
"uv_projection" 4,
"texture" "mask.png",
"uv_scale_u" 1,
"uv_scale_v" 1,
}
#define shader 7 orv_advanced {
"diffuse" ! 6,
"alpha" 1,
"opacity_mode" 2,
"use_diffuse_map_alpha" on,
}
#define shader 8 orv_composite {
"shaders" [
)";
    // The shader array is not plain text, so its block is built separately and set between the two
    // text parts.
    EXPECT_EQ(NodeText(material),
              MaterialBlock(TextureNode(1, "base.png", "0.75 0.5 0.5") +
                            TextureNode(2, "gloss.png", "0.2 0.2 0.2") + upToTheArray + Block('i', {7, 5}) +
                            " ],\n\"opacity_map\" on,\n}\nsurface 8\n"));
}
