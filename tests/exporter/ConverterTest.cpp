// What a scene file cannot show: the times that the host is asked for, and states that no scene reaches.
#include "exporter/Session.h"
#include "materials/RenderedMaps.h"
#include "scene/ExportCameras.h"
#include "scene/Hair.h"
#include "scene/SceneExporter.h"
#include "support/SceneText.h"

#define STB_IMAGE_IMPLEMENTATION
#define STBI_ONLY_PNG
#define STBI_NO_STDIO
#include <stb/stb_image.h>

using platform::RegistryRoot;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;

namespace {

// All three corners use the one coordinate of map channel 1, so the mesh carries texture
// coordinates although its mapping has no extent.
const std::string MappedTriangle = R"({"type": "mesh", "vertices": [0,0,0, 3,0,0, 0,4,2], "faces": [0,1,2],
                                       "maps": {"1": {"vertices": [0,0,0], "faces": [0,0,0]}}})";

// Both arguments are JSON objects that go into the text as they stand. The scene's time is 7 so
// that a value read at the export time can be told from one read at time 0.
std::string SceneWithMaterials(const std::string& first, const std::string& second)
{
    return R"({"time": 7, "materials": {"a": )" + first + R"(, "b": )" + second + R"(}, "nodes": [
        {"name": "A", "material": "a", "object": )" +
           MappedTriangle + R"(},
        {"name": "B", "material": "b", "object": )" +
           MappedTriangle + "}]}";
}

// Bitmaps that answer one step with a failure, and save nothing.
struct FailingBitmaps : BitmapManager {
    // Each step asks the owner when it is called, so a change of failingStep also reaches images
    // that exist already. The owner must outlive its images.
    struct Image : standin::MemoryBitmap {
        explicit Image(FailingBitmaps& owner) : MemoryBitmap(1, 1), owner(owner) {}

        // __func__ is the bare method name, so failingStep has to be spelt exactly like the method
        // that should fail.
        bool OpenOutput(BitmapInfo*) override { return owner.Passes(__func__); }
        bool Write(BitmapInfo*, int) override { return owner.Passes(__func__); }
        bool Close(BitmapInfo*, int) override { return owner.Passes(__func__); }

        FailingBitmaps& owner;
    };

    // A failure here means that no image exists, so nothing is left to write, close or delete.
    // Otherwise the caller gets a new image and has to end it with DeleteThis.
    Bitmap* Create(BitmapInfo*) override { return Passes(__func__) ? new Image(*this) : nullptr; }
    bool CompleteInfo(BitmapInfo*, const WideChar*) override { return true; }
    // The step's name goes along with the answer, which is how these steps turn up among the
    // recorded calls.
    bool Passes(const char* step) const { return standin::Answer(step != failingStep, step); }

    std::string failingStep;
};

} // namespace

TEST(Converters, MaterialsTakeColoursAtTheExportTimeAndMapsAtTimeZero)
{
    // The two materials take different paths: "a" is read through calls such as GetDiffuse, "b"
    // through the numbered parameters of its blocks.
    Session session(SceneWithMaterials(
        R"({"slots": [{"name": "Bump", "map": {"type": "bitmap", "file": "b"}}]})",
        R"({"class": [935280431, 1882483036], "blocks": {"1": [], "4": [{"id": 150, "int": 1}]}})"));
    session.StartPlugin();
    // The last number of each recorded call is the time asked for, 7 or 0. ElementsAre also fixes
    // the order, and an additional matching call would fail the test.
    EXPECT_THAT(CallsDuring([&] { session.Export(); }, {"GetDiffuse", "GetShininess", "GetSpecular",
                                                        "GetBitmap", "GetColor", "GetInt", "GetTexmap"}),
                ElementsAre("GetDiffuse 7", "GetShininess 7", "GetSpecular 7", "GetBitmap 7", "GetColor 1 7",
                            "GetInt 150 0", "GetTexmap 100 0", "GetInt 153 0"));
}

TEST(Converters, LightsAndCamerasAreReadEachValueAtItsOwnTime)
{
    // The scene's time is 7, its range begins and ends at 3, and neither is 0, so the number in a
    // call shows which of the three times was used.
    Session session(R"({"time": 7, "range": [3, 3], "nodes": [{"name": "C", "object": {"type": "camera"}},
        {"name": "O", "object": {"type": "light"}}, {"name": "S", "object": {"type": "photometric", "code": 541}}]})");
    session.StartPlugin();
    // Times differ even within one light: intensity is read at 7 but colour at 0, and the
    // photometric light takes radius and power at 0 but temperature at 7. The filter names node C
    // because evaluations of the other nodes don't matter here.
    EXPECT_THAT(CallsDuring([&] { session.Export(); }, {"EvalWorldState C", "EvalCamera", "GetIntensity",
                                                        "GetRGB", "Emitter", "Power", "Color"}),
                ElementsAre("EvalWorldState C 0", "EvalWorldState C 3", "EvalCameraState 7 40",
                            "EvalWorldState C 0", "GetIntensity 7", "GetRGBColor 0", "EmitterRadius 0",
                            "PowerInLumen 0", "ColorTemperature 7"));
}

TEST(Converters, AMapIsRenderedOnceForEachNameWhileThePluginIsLoaded)
{
    // Both materials and their slots have the same names, so both lead to Wood_bump.png, whatever
    // their colours are.
    const auto wood = [](const std::string& colors) {
        return R"({"name": "Wood", "slots": [{"name": "Bump", "map": {"type": "checker", "colors": )" +
               colors + "}}]}";
    };
    // Red and blue belong to the first material and green to the second, so the pixels read below
    // also show that the first one decides the image.
    Session session(SceneWithMaterials(wood("[[1,0,0], [0,0,1]]"), wood("[[0,1,0], [0,1,0]]")));
    const auto renders = [&] {
        return CallsDuring([&] { session.Export(); },
                           {"Create", "Render", "Open", "Write", "Close", "DeleteThis"});
    };
    session.StartPlugin();
    // Two materials, yet one image is created, rendered, written and released. The calls must come
    // in this order.
    EXPECT_THAT(renders(), ElementsAre("Create 6 1024 1024", "RenderBitmap 0 1.000000 0", "OpenOutput",
                                       "Write -2000000", "Close 0", "DeleteThis"));
    // The second export finds the image already made and doesn't touch the bitmap manager at all.
    EXPECT_THAT(renders(), ElementsAre());
    // Starting the plugin again forgets which images were made, so the next export renders anew.
    session.StartPlugin();
    EXPECT_THAT(renders(), Not(ElementsAre()));

    const std::string png = session.scratch.Read("zephrel/textures/Wood_bump.png");
    int width = 0, height = 0, channels = 0;
    // The last argument 0 keeps the channel count of the file, so the 4 checked below is really
    // what was saved. The assertion also has to come before any pixel is read.
    const std::unique_ptr<stbi_uc, void (*)(void*)> pixels(
        stbi_load_from_memory(reinterpret_cast<const stbi_uc*>(png.data()), static_cast<int>(png.size()),
                              &width, &height, &channels, 0),
        stbi_image_free);
    ASSERT_EQ(std::tuple(width, height, channels), std::tuple(1024, 1024, 4));
    // A pixel takes four bytes and a row 1024 pixels, so pixel (128, 127) begins at byte 4 * (1024
    // * 127 + 128) = 520704.
    const auto pixel = [&](int x, int y) { return std::span(pixels.get() + 4 * (1024 * y + x), 4); };
    // The squares are 128 pixels wide. Pixel (127, 127) lies in column 0 and row 0 and is red, and
    // one step to the right is column 1, blue. Pixel (0, 1023) lies in row 1023 / 128 = 7, which
    // is odd, so it is blue too.
    EXPECT_THAT(pixel(127, 127), ElementsAre(255, 0, 0, 255));
    EXPECT_THAT(pixel(128, 127), ElementsAre(0, 0, 255, 255));
    EXPECT_THAT(pixel(0, 1023), ElementsAre(0, 0, 255, 255));
}

TEST(Converters, AnImageThatFailsAtAnyStepIsTriedAndNamedOnceInEachAction)
{
    const std::string wood = R"({"name": "Wood", "slots": [{"name": "Bump", "map": {"type": "checker"}}]})";
    // Two materials share the image, so a second attempt or a second message within one export
    // would show.
    Session session(SceneWithMaterials(wood, wood));
    session.StartPlugin();
    const std::string whole = session.Export();
    // The export above has saved the image. Without a new start the loop below would find it done
    // and never reach the failing bitmaps.
    session.StartPlugin();

    FailingBitmaps bitmaps;
    TheManager = &bitmaps;
    // Each failing step comes with the calls it leaves. A failed Create leaves nothing to delete,
    // a failed OpenOutput nothing to close, but after a failed Write the image is still closed.
    const std::pair<std::string, Calls> cases[] = {
        {"Create", {"Create"}},
        {"OpenOutput", {"Create", "OpenOutput", "DeleteThis"}},
        {"Write", {"Create", "OpenOutput", "Write", "Close", "DeleteThis"}},
        {"Close", {"Create", "OpenOutput", "Write", "Close", "DeleteThis"}}};
    for (const auto& [step, calls] : cases) {
        bitmaps.failingStep = step;
        // The scene text must equal the one from the successful export. The calls of the "Write"
        // case serve as the filter because they name all five steps. No new start is needed
        // between cases, since a failed image is tried again by the next export.
        EXPECT_EQ(CallsDuring([&] { EXPECT_TRUE(session.Export() == whole); }, cases[2].second), calls);
        // The exchange empties the list, so each case sees just its own message.
        EXPECT_THAT(std::exchange(session.messages, {}),
                    ElementsAre(standin::Message{"Error",
                                                 "Could not save the image \"" +
                                                     platform::ToUtf8(TextureFolder()) + "Wood_bump.png\".",
                                                 true}));
    }
}

TEST(Converters, ABitmapWithoutAManagerGivesNoTexture)
{
    Session session(SceneWithMaterials(
        R"({"slots": [{"name": "Bump", "map": {"type": "bitmap", "file": "wood.png"}}]})", "{}"));
    session.StartPlugin();
    EXPECT_THAT(session.Export(), HasSubstr("wood.png"));
    TheManager = nullptr;
    // B is the last node, so its presence shows that the export went on to the end after the
    // bitmap of A was dropped.
    EXPECT_THAT(session.Export(), testing::AllOf(HasSubstr("object \"B\""), Not(HasSubstr("wood.png"))));
    EXPECT_THAT(session.messages, ElementsAre());
}

TEST(Converters, TheTextureFolderComesOnlyFromAMachineWideText)
{
    const Scratch scratch;
    standin::PrivateRegistry registry(scratch.Path(""));
    // Values stay in the registry between the calls, so each one under LocalMachine replaces the
    // one before.
    const auto folderWith = [&](RegistryRoot root, const platform::RegistryValue& value) {
        registry.Set(root, WIDE("SOFTWARE\\Orvane\\Zephrel 7"), WIDE("ResourceFolder"), value);
        return platform::ToUtf8(TextureFolder());
    };
    EXPECT_EQ(folderWith(RegistryRoot::CurrentUser, standin::RegistryText(WIDE("C:\\U"))), "/textures/");
    EXPECT_EQ(folderWith(RegistryRoot::LocalMachine, {platform::RegistryType::Dword, "abcd"}), "/textures/");
    // The explicit length 3 keeps the zero and the S in the value, where a plain literal would end
    // at the zero. Only the R before it may reach the path.
    EXPECT_EQ(folderWith(RegistryRoot::LocalMachine, {platform::RegistryType::String, {"R\0S", 3}}),
              "R/textures/");
    EXPECT_EQ(folderWith(RegistryRoot::LocalMachine, standin::RegistryText(WIDE("C:\\R"))),
              "C:\\R/textures/");
}

TEST(Converters, ACameraTakesTheLastSkyImageAndTheScenesSize)
{
    // Only S has a usable image: U's bitmap isn't loaded and P has a checker. Both come after S,
    // so they must not clear or replace its path.
    Session session(R"({"nodes": [
        {"name": "S", "object": {"type": "sky", "map": {"type": "bitmap", "file": "\u6728"}}},
        {"name": "U", "object": {"type": "sky", "map": {"type": "bitmap", "file": "u", "loaded": false}}},
        {"name": "P", "object": {"type": "sky", "map": {"type": "checker"}}}]})");
    const auto written = [&](bool skyLights) {
        return LayerText([&](orv::orvSceneapi_oo& oo) {
            LightConverter lights({true, skyLights}, session.host);
            for (INode* sky : session.scene->Root().children)
                lights.ConvertLight(*sky, oo, 0);
            // The camera takes the path that the lights have gathered, so it can be made only
            // after all skies are converted.
            NewCamera("C", lights.environmentPath, {{0, 0, 0}, {3, 4, 2}})->write(oo);
        });
    };
    // The path appears as hex digits: U+6728 is e6 9c a8 in UTF-8. The raw string leaves the
    // escape for the JSON reader to decode.
    EXPECT_THAT(written(true), HasSubstr("e69ca8,\n\"ground_size\" 50,"));
    EXPECT_THAT(written(true), HasSubstr("\"radius\" 20,"));
    // With sky lights off, the camera falls back to another image, although the scene has a sky
    // with a bitmap.
    EXPECT_THAT(written(false), HasSubstr("startup.hdr"));
}

TEST(Converters, TheMultiplierScalesShapesAndHair)
{
    Session session(R"({"nodes": [{"name": "S", "object": {"type": "shape", "thickness": 2},
                                   "hair": {"splines": [{"knots": [[0,0,0, 3,0,0, 0,4,0]]}]}}]})");
    const auto options = std::make_shared<Orv::Options>(&session.host);
    options->GeneralCurves = true;
    options->CurveRadiusMultiplier = 10;
    Failures failures;
    SceneExporter(&session.host, &session.scene->Root(), options, {}, failures)
        .RunExport(session.scratch.Utf8("out"), false, true, false);
    // The shape's thickness 2 times the multiplier 10 gives 20. The comma in each pattern keeps a
    // longer number, such as 200, from matching.
    EXPECT_THAT(session.scratch.Read("out"),
                testing::AllOf(HasSubstr("\"radius\" 20,"), HasSubstr("\"radius\" 0.005,")));
}

TEST(Converters, OnlyTheExactAttributeMakesHairAndItsLastValuesStand)
{
    standin::Shape shape;
    const auto add = [&](const WideChar* name, std::vector<standin::Parameter> parameters) {
        shape.attributes.emplace_back(name, std::move(parameters));
    };
    // One name differs in a capital and the other in an added digit, so neither may count.
    add(WIDE("Zephrel_hair_and_fur_data"), {{5, {}, 1.0f}});
    add(WIDE("zephrel_hair_and_fur_data2"), {{5, {}, 2.0f}});
    EXPECT_FALSE(DetectHair(shape, 0).hair);

    add(WIDE("zephrel_hair_and_fur_data"), {{0, {}, 3.0f}, {1, {}, 4.0f}});
    // This attribute gives parameter 1 alone: the tip goes from 4 to 5 while the root keeps the 3
    // of the attribute before. The hue is set by neither and stays at 10.
    add(WIDE("zephrel_hair_and_fur_data"), {{1, {}, 5.0f}});
    const HairValues values = DetectHair(shape, 0);
    EXPECT_EQ(std::tuple(values.hair, values.taper.rootRadius, values.taper.tipRadius, values.hue),
              std::tuple(true, 3, 5, 10));
}

TEST(Converters, AHairAttributeWithoutABlockKeepsTheDefaults)
{
    struct Blockless : CustAttrib {
        FamilyId SuperClassID() override { return standin::family::Attribute; }
        const WideChar* GetName() override { return WIDE("zephrel_hair_and_fur_data"); }
    };
    struct : standin::ObjectOf<Object, standin::family::Shape>, ICustAttribContainer {
        ICustAttribContainer* GetCustAttribContainer() override { return this; }
        int GetNumCustAttribs() override { return 2; }
        // The first slot is null, so the search has to step over it to find the attribute.
        CustAttrib* GetCustAttrib(int index) override { return index == 0 ? nullptr : &attribute; }

        Blockless attribute;
    } shape;

    const HairValues values = DetectHair(shape, 0);
    EXPECT_EQ(std::tuple(values.hair, values.taper.rootRadius, values.value), std::tuple(true, 1, 50));
}
