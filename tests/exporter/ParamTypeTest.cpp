// The link library takes each value by its type's number, where file text reads the same for many types.
#include "exporter/Session.h"
#include "lights/LightConverter.h"
#include "model/AreaLightMaterial.h"
#include "model/BezierCurves.h"
#include "model/CurveMaterial.h"
#include "model/DefaultRTModule.h"
#include "model/DeformableAnimation.h"
#include "model/Diffuse.h"
#include "model/FBXAnimation.h"
#include "model/GenericMaterial.h"
#include "model/LightCamera.h"
#include "model/TriangleObject.h"
#include "support/SceneText.h"

using namespace orv;

namespace {

// Records "key:type", with an array's type as "[element type]" and a link to a shader as "!".
struct TypeRecorder final : orvScene_api_file, LightFactory {
    TypeRecorder() : orvScene_api_file(nullptr, true) {}

    bool set(const char* key, ParamType type, const void*) override
    {
        // Bit 0x8000 marks an array: 0x8001 is recorded as "[1]". A larger code without that bit
        // stays a plain number, as 65536 does for "reflection map" below.
        const auto code = static_cast<uint32_t>(type);
        return Record(key, code & 0x8000 ? "[" + std::to_string(code - 0x8000) + "]" : std::to_string(code));
    }
    bool set_shader_id(const char* key, int32_t) override { return Record(key, "!"); }
    bool set_shader(const char* key, TextBuffer*) override { return Record(key, "!"); }
    void array_element(ParamType type, const void* value) override { set("element", type, value); }

    // The recorder is its own factory: whatever the writer sends to the api it is given here ends
    // up in Record.
    orvScene_api* api() override { return this; }
    void begin_session(orvSceneapi_oo*) override {}
    void close() override {}

    // Entries are joined by blanks in the order of the calls, so the tests fix the order of
    // writing as well as the types. Returning true tells the writer that the value was accepted.
    bool Record(const std::string& key, const std::string& type)
    {
        types += (types.empty() ? "" : " ") + key + ":" + type;
        return true;
    }

    std::string types;
};

// The result is copied before oo and the recorder are destroyed, so it holds just what was
// recorded during the write.
std::string TypesOf(const std::function<void(orvSceneapi_oo&)>& write)
{
    TypeRecorder recorder;
    orvSceneapi_oo oo(recorder);
    write(oo);
    return recorder.types;
}

// Takes a temporary or a moved node, but moves nothing itself: the node is written in place
// through oo.write, where a test can also call define directly through the overload above.
std::string TypesOf(LightNode&& node)
{
    return TypesOf([&](orvSceneapi_oo& oo) { oo.write(node); });
}

} // namespace

TEST(ParamTypes, OfGeometryAndAnimation)
{
    // Deriving lets the constructor fill the members directly. Three entries make one point, or
    // one triangle whose corners all use point 0, which is enough for each array to be written.
    struct Mesh : TriangleObject {
        Mesh() : TriangleObject("m")
        {
            vertices = uv_tex = normals = vcolors = {0, 0, 0};
            triangles = triangles_uv = triangles_norm = {0, 0, 0};
            set_material(nullptr);
        }
    } mesh;
    EXPECT_EQ(
        TypesOf([&](orvSceneapi_oo& oo) { mesh.define(oo); }),
        "vertices:[1] triangles:[6] triangles_uv:[6] uv_tex:[3] triangles_norm:[6] normals:[1] vcolors:[1]");
    // Writing the same mesh through oo.write records only its id, while define above records the
    // arrays, so the two paths need separate checks.
    EXPECT_EQ(TypesOf(std::move(mesh)), "id:6");

    // One radius and one colour are enough for pr and pcol to appear; p and nvertices are written
    // although no position was added.
    BezierCurves curves("c");
    curves.set_order(4);
    curves.add_point_radius(1);
    curves.add_point_color(1, 1, 1);
    EXPECT_EQ(TypesOf(std::move(curves)),
              "radius:3 order:6 fitToCubic:7 p:[1] nvertices:[6] pr:[3] pcol:[1]");

    EXPECT_EQ(TypesOf(FBXAnimation("a", 0, 1, true)),
              "start_time:3 duration:3 timestamps:[6] matrices:[9] interpolate:7 folder:10");
    EXPECT_EQ(TypesOf(DeformableAnimation("a", 0, 1)),
              "start_time:3 duration:3 duration_org:3 timestamps:[6]");
}

TEST(ParamTypes, OfMaterials)
{
    // With vertex colours the key diffuse comes twice, first as a plain value of type 1 and then
    // as a link to a shader. Without them, as in the next case, only the plain value remains.
    Diffuse diffuse("m");
    diffuse.set_vertex_color(true);
    EXPECT_EQ(TypesOf(std::move(diffuse)), "default_color:1 diffuse:1 diffuse:!");
    EXPECT_EQ(TypesOf(Diffuse("m")), "diffuse:1");
    EXPECT_EQ(TypesOf(CurveMaterial("m")), "map:1 hue:3 value:3 diffuse:!");
    EXPECT_EQ(TypesOf(AreaLightMaterial("m")), "color:1 lumen:7 power:6");
    EXPECT_EQ(TypesOf(GenericMaterial("m")), "diffuse:1");

    // Without textures this material writes a single entry, as checked above. Each of the three
    // textures adds a run with its own texture:10, and the runs differ in order and keys, so they
    // can't share one expected text. The two element:6 entries come through array_element.
    GenericMaterial generic("m");
    generic.set_specular_texture("s");
    generic.set_bump_texture("b");
    generic.set_opacity_texture("o");
    EXPECT_EQ(TypesOf(std::move(generic)),
              "uv_projection:6 texture:10 uv_scale_u:3 uv_scale_v:3 blend_color:7 default_color:1 "
              "specular:! diffuse:1 specular:1 roughness:3 "
              "texture:10 uv_projection:6 bump_height:3 uv_scale_u:3 uv_scale_v:3 bump_mode:6 "
              "bumpmap:23 shader:23 "
              "uv_projection:6 texture:10 uv_scale_u:3 uv_scale_v:3 "
              "diffuse:! alpha:6 opacity_mode:6 use_diffuse_map_alpha:7 "
              "element:6 element:6 opacity_map:7");
}

TEST(ParamTypes, OfCamerasAndTheImportModule)
{
    // These settings bring out optional entries: fov4, look_at and clipping are in the first list,
    // while the view set below has a plain fov and neither of the other two.
    struct Camera : LightCamera {
        Camera() : LightCamera("c")
        {
            fov_mode = FovFour;
            has_look_at = true;
            set_clipping(2, 3);
        }
    };
    // The key "reflection map" contains a blank itself, so the recorded text can't be split at
    // blanks; compare it whole.
    EXPECT_EQ(TypesOf(Camera()), "projection:10 fov4:15 texture:10 format:6 radius:3 reflection map:65536 "
                                 "position:5 direction:5 look_at:5 up:5 clipping:14");
    EXPECT_EQ(TypesOf(LightViewset("c", "sky", 1)),
              "projection:10 fov:3 texture:10 ground_size:3 direct_visibility:7 faded_color:1 "
              "background_mode:6 radius:6 flags:6 reflection map:65536 position:5 direction:5 up:5");
    EXPECT_EQ(TypesOf(DefaultRTModule()),
              "import_mode:7 import_merge_groups:7 import_merge_objects:7 import_up_vector:6 meter_scale:3 "
              "import_keep_original:7 import_center_geometry:7 import_snap_to_ground:7 "
              "import_adjust_camera:7 import_adjust_environment:7 ext:7");
}

TEST(ParamTypes, OfPointLights)
{
    // No plug-in is started here: LightConverter is called directly, with the session supplying
    // the scene and the host. The empty web.ies is written after the scene is read but before the
    // conversion that refers to it.
    Session session(R"({"asset_dirs": ["."], "nodes": [
        {"name": "Omni", "object": {"type": "light"}}, {"name": "Point", "object": {"type": "photometric"}},
        {"name": "Web", "object": {"type": "photometric", "distribution": 3, "web_file": "web.ies"}}]})");
    session.scratch.Write("web.ies", "");
    const std::pair<const WideChar*, std::string> cases[] = {{WIDE("Omni"), "lumen:7 power:6 color:1"},
                                                             {WIDE("Point"), "lumen:7 power:6 color:1"},
                                                             {WIDE("Web"), "file:10"}};
    // The three lights share the same two geometry entries. After them the one with a web file
    // writes just the file, in place of lumen, power and color.
    for (const auto& light : cases) {
        EXPECT_EQ(TypesOf([&](orvSceneapi_oo& oo) {
                      LightConverter({true, true}, session.host)
                          .ConvertLight(*session.scene->FindNode(light.first), oo, 0);
                  }),
                  "vertices:[1] triangles:[6] " + light.second);
    }
}
