#include "host/reader/Readers.h"

namespace standin {
namespace {

std::shared_ptr<Texmap> ReadBitmap(const Field& field)
{
    field.Allow({"type", "channel", "file", "uv_transform", "loaded"});
    auto map = std::make_shared<BitmapMap>();
    map->file = field.Get("file").As<WideString>();
    field.Read("channel", map->channel);
    field.Read("uv_transform", map->uvTransform);
    field.Read("loaded", map->loaded);
    return map;
}

std::shared_ptr<Texmap> ReadChecker(const Field& field)
{
    field.Allow({"type", "channel", "colors"});
    auto map = std::make_shared<CheckerMap>();
    field.Read("channel", map->channel);
    if (const auto colors = field.Find("colors")) {
        colors->ExpectSize(2);
        map->colors = {(*colors)[0].As<Point3>(), (*colors)[1].As<Point3>()};
    }
    return map;
}

SceneMaterial::Slot ReadSlot(const Field& field)
{
    field.Allow({"name", "map", "on"});
    SceneMaterial::Slot slot;
    slot.name = field.Get("name").As<WideString>();
    if (const auto map = field.Find("map"))
        slot.map = ReadMap(*map);
    field.Read("on", slot.on);
    return slot;
}

Parameter ReadParameter(const Field& field)
{
    field.Allow({"id", "name", "float", "int", "color", "map"});
    Parameter parameter{field.Get("id").As<int>(), {}, {}};
    field.Read("name", parameter.name);

    const auto real = field.Find("float"), whole = field.Find("int"), color = field.Find("color"),
               map = field.Find("map");
    if (real.has_value() + whole.has_value() + color.has_value() + map.has_value() != 1)
        field.Fail("expected exactly one of float, int, color and map");
    if (real)
        parameter.value = real->As<float>();
    else if (whole)
        parameter.value = whole->As<int>();
    else if (color)
        parameter.value = color->As<Point3>();
    else
        parameter.value = ReadMap(*map);
    return parameter;
}

void ReadMaterial(const Field& field, Scene& scene)
{
    field.Allow({"name", "class", "diffuse", "specular", "shininess", "slots", "subs", "blocks"});
    SceneMaterial& material = scene.materials.at(field.Name());
    field.Read("name", material.name);
    field.Read("class", material.classId);
    field.Read("diffuse", material.diffuse);
    field.Read("specular", material.specular);
    field.Read("shininess", material.shininess);
    if (const auto slots = field.Find("slots"))
        material.slots = slots->Each(ReadSlot);
    if (const auto subs = field.Find("subs"))
        material.subs = subs->Each([&scene](const Field& key) { return ReadMaterialKey(key, scene); });
    if (const auto blocks = field.Find("blocks")) {
        for (const Field& block : blocks->Members())
            material.blocks.emplace(block.NameAsNumber(), block.Each(ReadParameter));
    }
}

} // namespace

std::shared_ptr<Texmap> ReadMap(const Field& field)
{
    if (field.IsNull())
        return nullptr;
    const Field type = field.Get("type");
    const auto name = type.As<std::string>();
    if (name != "bitmap" && name != "checker")
        type.Fail("no map type \"" + name + '"');
    return name == "bitmap" ? ReadBitmap(field) : ReadChecker(field);
}

void ReadMaterials(const Field& field, Scene& scene)
{
    // All exist before any is read, because one may name a later one as its sub-material.
    for (const Field& material : field.Members())
        scene.materials[material.Name()].name = platform::FromUtf8(material.Name());
    for (const Field& material : field.Members())
        ReadMaterial(material, scene);
}

Mtl* ReadMaterialKey(const Field& field, Scene& scene)
{
    if (field.IsNull())
        return nullptr;
    const auto key = field.As<std::string>();
    if (!scene.materials.contains(key))
        field.Fail("no material \"" + key + '"');
    return &scene.materials.at(key);
}

} // namespace standin
