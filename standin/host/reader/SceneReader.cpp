#include "host/reader/SceneReader.h"

#include "host/reader/Readers.h"
#include "platform/Files.h"

#include <nlohmann/json.hpp>

namespace fs = std::filesystem;

namespace standin {
namespace {

// A plug-in walks the hierarchy on the stack.
constexpr size_t DeepestHierarchy = 10'000;

template <class T, class Reader>
Keyed<T> ReadKeyed(const Field& field, Reader read)
{
    const auto keys = field.IsNull() || field.IsList() ? std::nullopt : field.Find("keys");
    if (!keys)
        return Keyed<T>::Constant(read(field));
    field.Allow({"keys"});

    const std::vector<TimeValue> times = keys->Each([](const Field& key) {
        key.ExpectSize(2);
        return key[0].As<int>();
    });
    if (times.empty())
        keys->Fail("expected at least one key");

    Keyed<T> keyed;
    for (size_t i = 0; i < times.size(); ++i) {
        const bool isLast = i + 1 == times.size();
        if (!isLast && times[i + 1] <= times[i])
            (*keys)[i + 1].Fail("times must ascend");
        const Interval valid(i == 0 ? AllTime.Start() : times[i], isLast ? AllTime.End() : times[i + 1] - 1);
        keyed.keys.push_back({valid, read((*keys)[i][1])});
    }
    return keyed;
}

SceneLayer& ReadLayer(const Field& node, Scene& scene)
{
    const auto name = node.Find("layer");
    const auto layer = name ? std::ranges::find(scene.layers, name->As<WideString>(), &SceneLayer::name)
                            : scene.layers.begin();
    if (layer == scene.layers.end())
        name ? name->Fail("no layer \"" + name->As<std::string>() + '"')
             : node.Fail("the scene has no layer");
    return *layer;
}

uint32_t ReadWireColor(const Field& field)
{
    field.ExpectSize(3);
    uint32_t color = 0;
    for (size_t i = 0; i < 3; ++i)
        color |= static_cast<uint32_t>(field[i].Integer(0, 255)) << 8 * i;
    return color;
}

SceneNode& ReadNode(const Field& field, SceneNode& parent, Scene& scene)
{
    field.Allow({"name", "transform", "offset", "object", "material", "wire_color", "hidden", "layer", "hair",
                 "children"});
    SceneNode& node = scene.AddNode(parent, ReadLayer(field, scene));
    node.name = field.Get("name").As<WideString>();
    field.Read("offset", node.offset);
    field.Read("hidden", node.hidden);
    if (const auto transform = field.Find("transform"))
        node.transform =
            ReadKeyed<Matrix3>(*transform, [](const Field& value) { return value.As<Matrix3>(); });
    if (const auto object = field.Find("object"))
        node.object = ReadKeyed<std::shared_ptr<Object>>(*object, ReadObject);
    else
        node.object.keys.front().value = std::make_shared<Helper>();
    for (const auto& key : node.object.keys) {
        if (auto* object = dynamic_cast<ObjectKey*>(key.value.get()))
            object->keys = &node.object;
    }
    if (const auto material = field.Find("material"))
        node.material = ReadMaterialKey(*material, scene);
    if (const auto color = field.Find("wire_color"))
        node.wireColor = ReadWireColor(*color);
    if (const auto hair = field.FindUnlessNull("hair"))
        node.hair = ReadHair(*hair);
    return node;
}

// Without recursion, so that the depth of a file cannot overflow the stack before it is refused.
void ReadNodes(const Field& topLevel, Scene& scene)
{
    struct Level {
        Field list;
        SceneNode* parent;
        size_t next = 0;
        std::optional<Field> node = {}; // the one being read, which the next level's list refers to
    };
    std::deque<Level> levels = {{topLevel, &scene.Root()}};

    while (!levels.empty()) {
        Level& level = levels.back();
        if (level.next == level.list.Size()) {
            levels.pop_back();
            continue;
        }
        if (levels.size() > DeepestHierarchy)
            topLevel.Fail("nested more than " + std::to_string(DeepestHierarchy) + " deep");
        level.node = level.list[level.next++];
        SceneNode& node = ReadNode(*level.node, *level.parent, scene);
        if (const auto children = level.node->Find("children"))
            levels.push_back({*children, &node});
    }
}

WideString AssetFolder(const Field& field, const Scene& scene)
{
    const fs::path folder = (scene.folder / platform::NativePath(field.As<WideString>())).lexically_normal();
    return platform::PathText(folder.has_filename() ? folder : folder.parent_path());
}

std::unique_ptr<Scene> ReadScene(const Field& field, const fs::path& folder)
{
    field.Allow({"range", "time", "ticks_per_frame", "units", "layers", "asset_dirs", "materials", "nodes"});
    auto scene = std::make_unique<Scene>(folder);
    if (const auto range = field.Find("range")) {
        range->ExpectSize(2);
        scene->range = {(*range)[0].As<int>(), (*range)[1].As<int>()};
    }
    field.Read("time", scene->time);
    field.Read("units", scene->units);
    if (const auto ticks = field.Find("ticks_per_frame"))
        scene->ticksPerFrame = static_cast<int>(ticks->Integer(1, INT32_MAX));

    std::vector<WideString> layerNames = {WIDE("0")};
    if (const auto layers = field.Find("layers"))
        layerNames = layers->Each([](const Field& name) { return name.As<WideString>(); });
    for (const WideString& name : layerNames)
        scene->layers.emplace_back().name = name;

    if (const auto folders = field.Find("asset_dirs"))
        scene->assetDirs = folders->Each([&scene](const Field& name) { return AssetFolder(name, *scene); });
    if (const auto materials = field.Find("materials"))
        ReadMaterials(*materials, *scene);
    if (const auto nodes = field.Find("nodes"))
        ReadNodes(*nodes, *scene);
    return scene;
}

} // namespace

std::unique_ptr<Scene> ParseScene(const std::string& text, const fs::path& folder)
{
    return ReadScene(Field(nlohmann::json::parse(text)), folder);
}

std::unique_ptr<Scene> LoadScene(const fs::path& file)
{
    const WideString path = platform::PathText(file);
    const platform::File stream = platform::OpenFile(path, "rb");
    if (!stream)
        throw std::runtime_error(platform::ToUtf8(path) + ": cannot be opened");
    try {
        return ReadScene(Field(nlohmann::json::parse(stream.get())), absolute(file).parent_path());
    } catch (const nlohmann::json::exception& error) {
        const std::string text = error.what();
        throw std::runtime_error(platform::ToUtf8(path) + ":" +
                                 text.substr(text.find(']') + 1)); // less the library's tag
    }
}

} // namespace standin
