/*
 * Compares the scene text of meshes, curves, animations, cameras and the import module with exact
 * expectations. Numeric lists are built by the same helper for every node, with a letter for the
 * kind of element, and the rest is spelled out. Small derived types open up fields that have no
 * setter, to reach states the public methods cannot produce. Several tests write one object
 * repeatedly, so each expectation includes what earlier steps have set or used up. As with the
 * materials, the locale must not change how numbers are written.
 */
#include "model/BezierCurves.h"
#include "model/DefaultRTModule.h"
#include "model/DeformableAnimation.h"
#include "model/Diffuse.h"
#include "model/FBXAnimation.h"
#include "model/LightCamera.h"
#include "model/TriangleObject.h"
#include "support/CommaLocale.h"
#include "support/SceneText.h"

#include <gmock/gmock.h>

using namespace orv;
using testing::EndsWith;
using testing::HasSubstr;
using testing::Not;

namespace {

const std::string DefaultMaterial =
    "material \"default\" {\nsurface \"orv_diffuse\" {\n\"diffuse\" 0.75 0.5 0.5,\n}\nflags 4096\n}\n";
// The lists of the one triangle that the helper type below starts with: nine coordinates and three
// indices.
const std::string TriangleLists =
    ArrayLine<float>("vertices", 'c', {0, 0, 0, 1, 0, 0, 0, 1, 0}) + ArrayLine("triangles", 'i', {0, 1, 2});

// Reaches the lists that have no setter.
struct Triangle : TriangleObject {
    Triangle() : TriangleObject("t")
    {
        add_vertex(0, 0, 0);
        add_vertex(1, 0, 0);
        add_vertex(0, 1, 0);
        add_triangle(0, 1, 2);
    }
    using TriangleObject::normals, TriangleObject::triangles, TriangleObject::triangles_norm,
        TriangleObject::triangles_uv, TriangleObject::uv_tex, TriangleObject::vcolors;
};

class Nodes : public testing::Test {
    CommaLocale locale;
};

} // namespace

TEST_F(Nodes, AMeshWritesItsListsInOrderAndThenItsMaterial)
{
    Triangle mesh;
    mesh.add_uv(0.5f, 1);
    mesh.add_normal(0, 0, 1);
    mesh.triangles_uv = {0, 0, 0};
    mesh.triangles_norm = {0, 0, 0};
    mesh.vcolors = {1, 2, 3, 4, 5, 6, 7, 8, 9};

    // Counts the elements of all seven lists at four bytes each: 9 vertices, 3 triangles, 3 + 2
    // for uvs, 3 + 3 for normals and 9 colours make 32.
    EXPECT_EQ(mesh.data_size(), 4u * 32);
    EXPECT_EQ(NodeText(mesh),
              "object \"t\" {\ngeometry \"triangles\" {\n" + TriangleLists +
                  ArrayLine("triangles_uv", 'i', {0, 0, 0}) + ArrayLine<float>("uv_tex", 'f', {0.5f, 1}) +
                  ArrayLine("triangles_norm", 'i', {0, 0, 0}) + ArrayLine<float>("normals", 'c', {0, 0, 1}) +
                  ArrayLine<float>("vcolors", 'c', {1, 2, 3, 4, 5, 6, 7, 8, 9}) + "}\n" + DefaultMaterial +
                  "}\n");
}

TEST_F(Nodes, AMeshSaysWhichOfItsListsDoNotFit)
{
    const struct {
        // These are numbers of elements, not of points: the mesh keeps its 9 vertex coordinates,
        // so without indices 9 normals and 6 uvs would fit.
        size_t triangles, normals, normalIndices, uvs, uvIndices, colors;
        // Messages are joined without a separator, as the last case shows.
        std::string error;
    } cases[] = {
        {3, 0, 3, 0, 0, 0, "No normals defined for index"},
        {6, 3, 9, 0, 0, 0, "Normals count does not match number of triangles 9 vs 6"},
        {3, 6, 0, 6, 0, 0, "Number of normals does not equal number of vertices"},
        {3, 0, 0, 0, 3, 0, "No uvs defined for index"},
        {3, 9, 0, 4, 0, 0, "Number of uvs(4)  does not match vertex count(9)"},
        {3, 0, 0, 2, 6, 0, "UV index count does not match triangle count"},
        {3, 0, 0, 0, 0, 3, "VetexColor count does not match number of vertices"},
        {0, 3, 0, 0, 0, 0, "Number of normals does not equal number of verticesNo triangles defined"}};
    for (const auto& sizes : cases) {
        Triangle mesh;
        mesh.triangles.resize(sizes.triangles);
        mesh.normals.resize(sizes.normals);
        mesh.triangles_norm.resize(sizes.normalIndices);
        mesh.uv_tex.resize(sizes.uvs);
        mesh.triangles_uv.resize(sizes.uvIndices);
        mesh.vcolors.resize(sizes.colors);

        const std::string line = "#error \"" + sizes.error + "\"\n";
        // A mesh with triangles is written in full with the error behind it; one without triangles
        // leaves only the error.
        if (sizes.triangles > 0)
            EXPECT_THAT(NodeText(mesh), EndsWith(DefaultMaterial + "}\n" + line));
        else
            EXPECT_EQ(NodeText(mesh), line);
        EXPECT_EQ(mesh.error_text(), sizes.error);
    }
}

TEST_F(Nodes, ADefinedMeshIsWrittenAsAnInstance)
{
    Triangle mesh;
    // The definition carries the geometry but no material.
    EXPECT_EQ(LayerText([&](orvSceneapi_oo& oo) { mesh.define(oo); }),
              "#define object \"t\" {\nid 1\ngeometry \"triangles\" {\n" + TriangleLists + "}\n}\n");
    // Defining the mesh empties its lists; from then on it is known by its id.
    EXPECT_EQ(mesh.data_size(), 0u);
    // The material is written with the instance, not with the definition.
    EXPECT_EQ(NodeText(mesh),
              "object \"t\" {\ngeometry \"instance\" {\n\"id\" 1,\n}\n" + DefaultMaterial + "}\n");

    Triangle first, second;
    const auto defineBoth = [&](orvSceneapi_oo& oo) {
        first.define(oo);
        second.define(oo);
    };
    // Ids are counted within one layer: the mesh above had 1 in its own, and here the second gets
    // 2.
    EXPECT_THAT(LayerText(defineBoth), testing::HasSubstr("\nid 2\n"));
    // The id stays with the mesh when it is written somewhere else.
    EXPECT_THAT(NodeText(second), testing::HasSubstr("\"id\" 2,"));
}

TEST_F(Nodes, CurvesLeaveOutWhatWasNotGiven)
{
    const std::string head = "object \"c\" {\ngeometry \"orv_curves\" {\n";
    BezierCurves curves("c");
    // An order of 0 leaves the line out. The points and curve sizes are written even when empty,
    // but radii and colours per point are not.
    curves.set_order(0);
    EXPECT_EQ(NodeText(curves), head + "\"radius\" 1,\n\"fitToCubic\" off,\n" +
                                    ArrayLine<float>("p", 'c', {}) +
                                    ArrayLine<int32_t>("nvertices", 'i', {}) + "}\n}\n");

    curves.set_order(4);
    curves.set_radius(0.5f);
    curves.add_point(1, 2, 3);
    curves.add_curve(1);
    curves.add_point_radius(7);
    curves.add_point_color(4, 5, 6);
    // Curves have no material of their own accord, unlike a mesh.
    curves.set_material(std::make_shared<Diffuse>("default"));
    // Three coordinates, one curve size, one radius and three colour channels make eight elements
    // of four bytes.
    EXPECT_EQ(curves.data_size(), 4u * 8);
    EXPECT_EQ(NodeText(curves), head + "\"radius\" 0.5,\n\"order\" 4,\n\"fitToCubic\" off,\n" +
                                    ArrayLine<float>("p", 'c', {1, 2, 3}) + ArrayLine("nvertices", 'i', {1}) +
                                    ArrayLine<float>("pr", 'f', {7}) +
                                    ArrayLine<float>("pcol", 'c', {4, 5, 6}) + "}\n" + DefaultMaterial +
                                    "}\n");
}

TEST_F(Nodes, AKeyedAnimationIsWrittenInFullEvenWhenItsListsDiffer)
{
    struct Keys : FBXAnimation {
        using FBXAnimation::FBXAnimation, FBXAnimation::timestamps;
    } animation("a", 0, 0.5f, true);
    const std::string head = "animation \"fbx_animation\" \"a\" {\n\"start_time\" 0,\n\"duration\" 0.5,\n";
    const std::string tail =
        "\"matrices\" [ 1 0 0 0 0 1 0 0 0 0 1 0 0 0 0 1 \n] ,\n\"interpolate\" on,\n\"folder\" \"\",\n}\n";

    animation.add_key(33, IdentityMatrix4d);
    EXPECT_EQ(NodeText(animation), head + ArrayLine("timestamps", 'i', {33}) + tail);

    // Adds a time without a matrix, which the public method cannot do since it takes both
    // together.
    animation.timestamps.push_back(66);
    EXPECT_EQ(NodeText(animation),
              head + "#error \"Number of timestamps(2) does not match number of matrices(1)\"\n" +
                  ArrayLine("timestamps", 'i', {33, 66}) + tail);
}

TEST_F(Nodes, ADeformableAnimationNamesItsFramesAndGivesThemItsMaterial)
{
    DeformableAnimation animation("Box", 0, 0.5f);
    // The number 12 ends up in the name of the object, "orv_deform_12", in place of the mesh's own
    // name.
    animation.add_frame({std::make_shared<Triangle>(), 12});
    animation.add_timestamp(396);
    // No material was given to the animation, so the frame has none, although the same mesh on its
    // own would write the default one.
    EXPECT_EQ(NodeText(animation),
              "\ngroup \"Box\" {\nflags 16842752\nanimation \"deformable\" \"Box_deformable\" {\n"
              "\"start_time\" 0,\n\"duration\" 0.5,\n\"duration_org\" 0.5,\n" +
                  ArrayLine("timestamps", 'i', {396}) +
                  "}\nobject \"orv_deform_12\" {\ngeometry \"triangles\" {\n" + TriangleLists + "}\n}\n}\n");
}

TEST_F(Nodes, ACameraAndAViewsetDifferInTheirEnvironment)
{
    // Shared by both nodes, so the expectations differ only in the flags and the environment
    // between these two parts.
    const std::string head = "\ncamera \"Camera01\" {\nprojection \"perspective\"\nfov 60\n";
    const std::string tail = "position 0 0 0\ndirection 0 0 -1\nup 0 1 0\n}\n";
    LightCamera camera("Camera01");
    EXPECT_EQ(NodeText(camera), head + R"(reflection map "orv_envmap" {
"texture" "startup.hdr",
"format" 3,
"radius" 25,
}
)" + tail);

    LightViewset viewset("Camera01", "sky.hdr", 100);
    EXPECT_EQ(NodeText(viewset), head + R"(flags 16
reflection map "orv_envmap" {
"texture" "sky.hdr",
"ground_size" 50,
"direct_visibility" on,
"faded_color" 0.1 0.1 0.1,
"background_mode" 1,
"radius" 100,
}
)" + tail);
}

TEST_F(Nodes, ACameraClipsOnlyBetweenSensiblePlanesAndPrefersItsAnimation)
{
    LightCamera camera("c");
    // A near plane of 0, reversed planes, equal planes and NaN are all refused. NaN makes every
    // comparison false, so the check has to ask for valid planes and not for invalid ones. These
    // run before any valid pair is set, which is why no clipping may appear.
    for (auto [from, to] : {std::pair{0.f, 100.f}, {10.f, 5.f}, {10.f, 10.f}, {NAN, 10.f}}) {
        camera.set_clipping(from, to);
        EXPECT_THAT(NodeText(camera), Not(HasSubstr("clipping")));
    }
    camera.set_clipping(0.1f, 1000);
    camera.set_matrix(IdentityMatrix4d);
    EXPECT_THAT(NodeText(camera),
                EndsWith("up 0 1 0\nclipping 0.1 1000\ntransform 1 0 0 0 0 1 0 0 0 0 1 0 0 0 0 1\n}\n"));

    const auto animation = std::make_shared<FBXAnimation>("a", 0.f, 1.f, true);
    // The matrix is still set, but the animation now stands where the transform was.
    camera.set_animation(animation);
    EXPECT_THAT(NodeText(camera), EndsWith("clipping 0.1 1000\n" + NodeText(*animation) + "}\n"));
}

TEST_F(Nodes, FieldsWithoutASetterAreWrittenAllTheSame)
{
    struct Camera : LightCamera {
        using LightCamera::LightCamera, LightCamera::fov4, LightCamera::fov_mode, LightCamera::has_look_at,
            LightCamera::projection;
    } camera("c");
    camera.fov4 = {1, 2, 3, 4};
    // The four values are written in place of the single angle only in this mode.
    camera.fov_mode = FovFour;
    // The target is written in addition to the direction, not instead of it.
    camera.has_look_at = true;
    EXPECT_THAT(NodeText(camera), HasSubstr("\"perspective\"\nfov4 1 2 3 4\nreflection"));
    EXPECT_THAT(NodeText(camera), HasSubstr("direction 0 0 -1\nlook_at 0 0 -1\nup"));
    // Setting a single angle also leaves the mode with four.
    camera.set_fov(35);
    EXPECT_THAT(NodeText(camera), HasSubstr("\"perspective\"\nfov 35\nreflection"));
    camera.projection = ProjectionOrthographic;
    // An orthographic camera writes no angle at all, although one is set.
    EXPECT_THAT(NodeText(camera), HasSubstr("projection \"orthographic\"\nreflection"));

    struct Module : DefaultRTModule {
        using DefaultRTModule::import_use_camera;
    } module;
    // The option has a line only when a camera is named; the full listing in the next test goes
    // straight from the environment to "ext".
    module.import_use_camera = "c";
    EXPECT_THAT(NodeText(module),
                EndsWith("environment\" on,\n\"import_use_camera\" \"c\",\n\"ext\" on,\n}\n"));
}

TEST_F(Nodes, TheImportModuleWritesEveryOption)
{
    // Nothing is set, so this pins the defaults as well as the order of the options.
    DefaultRTModule module;
    EXPECT_EQ(NodeText(module), R"(load "orvrtopt.so" {
"import_mode" on,
"import_merge_groups" on,
"import_merge_objects" on,
"import_up_vector" 0,
"meter_scale" 1,
"import_keep_original" off,
"import_center_geometry" on,
"import_snap_to_ground" off,
"import_adjust_camera" on,
"import_adjust_environment" on,
"ext" on,
}
)");
}
