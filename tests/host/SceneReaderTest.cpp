/*
 * Checks that the scene reader names the exact place of a mistake, and that a damaged scene is
 * either refused by it or exported in full. The first test compares complaints about small
 * handwritten scenes. The second damages the example scene at one place after another and takes
 * whatever the reader accepts through a complete Session export. Complaint serves both, with an
 * empty text standing for acceptance.
 */
#include "host/reader/SceneReader.h"
#include "exporter/Session.h"

#include <nlohmann/json.hpp>

#include <fstream>
#include <set>

using nlohmann::json;

namespace {

// Empty for a scene that is accepted.
std::string Complaint(const std::string& text)
{
    // Only a runtime_error counts as a refusal. Another kind of exception passes through and fails
    // the test.
    try {
        standin::ParseScene(text, ".");
        return "";
    } catch (const std::runtime_error& error) {
        return error.what();
    }
}

} // namespace

TEST(SceneReader, SaysWhatIsWrongAndWhere)
{
    const auto node = [](const std::string& fields) {
        return R"({"nodes": [{"name": "N", )" + fields + "}]}";
    };
    // One point and one face are the smallest mesh for these cases; the smoothing case relies on
    // it, where one face means that 1 entry is expected and 2 are found.
    const auto mesh = [&](const std::string& fields) {
        return node(R"("object": {"type": "mesh", "vertices": [0,0,0], "faces": [0,0,0], )" + fields + "}");
    };
    // Each text has a single mistake, and the complaint starts with the path to it, with list
    // entries counted from 0.
    const std::pair<std::string, const char*> cases[] = {
        {"[]", "scene: expected an object"},
        {R"({"node": []})", "node: unknown field"},
        {R"({"range": [0]})", "range: expected 2 entries, found 1"},
        {R"({"time": 0.5})", "time: expected a whole number"},
        {R"({"ticks_per_frame": 0})", "ticks_per_frame: expected a number from 1 to 2147483647"},
        {R"({"materials": {"a": {"subs": [null, "b"]}}})", "materials.a.subs[1]: no material \"b\""},
        {R"({"materials": {"a": {"blocks": {"x": []}}}})",
         "materials.a.blocks.x: expected a number as the key"},
        {R"({"materials": {"a": {"blocks": {"0": [{"id": 1}]}}}})",
         "materials.a.blocks.0[0]: expected exactly one of float, int, color and map"},
        {node(R"("children": [{"name": "A"}, {}])"), "nodes[0].children[1].name: missing"},
        {node(R"("hidden": 1)"), "nodes[0].hidden: expected true or false"},
        {node(R"("layer": "1")"), "nodes[0].layer: no layer \"1\""},
        {node(R"("wire_color": [0, 256, 0])"), "nodes[0].wire_color[1]: expected a number from 0 to 255"},
        {node(R"("object": {"keys": []})"), "nodes[0].object.keys: expected at least one key"},
        {node(R"("object": {"keys": [[5, null], [5, null]]})"), "nodes[0].object.keys[1]: times must ascend"},
        {node(R"("object": {"keys": [[5, {"type": "cube"}]]})"),
         "nodes[0].object.keys[0][1].type: no object type \"cube\""},
        {node(R"("object": {"type": "torus", "side": 2})"),
         "nodes[0].object.side: expected a number from 3 to 4096"},
        {mesh(R"("smoothing": [1, 1])"), "nodes[0].object.smoothing: expected 1 entries, found 2"},
        {mesh(R"("maps": {"1": {"vertices": [0,0], "faces": []}})"),
         "nodes[0].object.maps.1.vertices: expected a multiple of 3 entries, found 2"},
        {mesh(R"("normals": {"vectors": [], "faces": [-1, -1, 0]})"),
         "nodes[0].object.normals.faces[2]: no normal 0"}};
    for (const auto& [text, complaint] : cases)
        EXPECT_EQ(Complaint(text), complaint);
}

TEST(SceneReader, ADamagedExampleIsEitherRefusedOrExported)
{
    json example = json::parse(std::ifstream(EXAMPLE_SCENE));
    example["materials"]["deck"].erase("slots"); // rendering it each time would take long

    std::set<std::string> places;
    // Flattening lists only the leaves. Climbing from each leaf to its parents adds the objects
    // and lists around it: /a/b/0 gives /a/b/0, /a/b and /a. The set drops the repeats, and the
    // loop stops before the root, so the scene as a whole is never replaced.
    const json leaves = example.flatten();
    for (const auto& leaf : leaves.items()) {
        for (json::json_pointer place(leaf.key()); !place.empty(); place = place.parent_pointer())
            places.insert(place.to_string());
    }

    // The damages are dealt out in turn, one to a place, so the eighth place gets null again.
    // Adding a place or a damage shifts which one the later places receive. 1e39 is a valid double
    // but too large for a float.
    const json damages[] = {nullptr, "x", -1, 1e39, 5000, json::array(), json::object()};
    size_t count = 0, exported = 0;
    for (const std::string& place : places) {
        // A fresh copy each time, so that damages don't add up.
        json damaged = example;
        damaged[json::json_pointer(place)] = damages[count++ % std::size(damages)];
        if (!Complaint(damaged.dump()).empty())
            continue;
        Session session(damaged.dump());
        session.StartPlugin();
        // The closing brace at the end shows that the file was written to its end, not broken off.
        EXPECT_THAT(session.Export(), testing::EndsWith("\n}\n")) << place;
        EXPECT_THAT(session.messages, testing::IsEmpty()) << place;
        ++exported;
    }
    // Without this bound the test would also pass if the reader refused every damaged scene and
    // nothing were exported.
    EXPECT_GT(exported, 50u);
}
