#include "host/reader/Readers.h"

namespace standin {
namespace {

std::shared_ptr<Helper> ReadHelper(const Field& field)
{
    field.Allow({"type"});
    return std::make_shared<Helper>();
}

std::shared_ptr<Camera> ReadCamera(const Field& field)
{
    field.Allow({"type", "fov", "near", "far", "manual_clip"});
    auto camera = std::make_shared<Camera>();
    field.Read("fov", camera->state.fov);
    field.Read("near", camera->state.nearClip);
    field.Read("far", camera->state.farClip);
    field.Read("manual_clip", camera->state.manualClip);
    return camera;
}

std::shared_ptr<StandardLight> ReadLight(const Field& field)
{
    field.Allow({"type", "code", "intensity", "color"});
    auto light = std::make_shared<StandardLight>();
    light->classId = classid::Omni;
    field.Read("code", light->code);
    field.Read("intensity", light->intensity);
    field.Read("color", light->color);
    return light;
}

std::shared_ptr<PhotometricLight> ReadPhotometric(const Field& field)
{
    field.Allow(
        {"type", "code", "lumen", "kelvin", "distribution", "radius", "points", "web_file", "web_rotation"});
    auto light = std::make_shared<PhotometricLight>();
    light->classId = classid::Photometric;
    light->code = 532;
    field.Read("code", light->code);
    field.Read("lumen", light->lumen);
    field.Read("kelvin", light->kelvin);
    field.Read("distribution", light->distribution);
    field.Read("radius", light->radius);
    field.Read("points", light->points);

    Point3 rotation;
    field.Read("web_rotation", rotation);
    if (const auto file = field.FindUnlessNull("web_file"))
        light->web = std::make_unique<ParamBlock>(std::vector<Parameter>{
            {0, {}, file->As<WideString>()}, {1, {}, rotation.x}, {2, {}, rotation.y}, {3, {}, rotation.z}});
    return light;
}

std::shared_ptr<SkyLight> ReadSky(const Field& field)
{
    field.Allow({"type", "map"});
    auto sky = std::make_shared<SkyLight>();
    sky->classId = classid::Sky;
    const auto map = field.Find("map");
    sky->block = std::make_unique<ParamBlock>(std::vector<Parameter>{{2, {}, map ? ReadMap(*map) : nullptr}});
    return sky;
}

Spline3D ReadSpline(const Field& field)
{
    field.Allow({"closed", "knots"});
    Spline3D spline;
    field.Read("closed", spline.closed);
    spline.knots = field.Get("knots").Each([](const Field& knot) {
        knot.ExpectSize(9);
        return SplineKnot{knot.PointAt(0), knot.PointAt(3), knot.PointAt(6)};
    });
    return spline;
}

std::shared_ptr<Shape> ShapeOfSplines(const Field& field)
{
    auto shape = std::make_shared<Shape>();
    const auto splines = field.Find("splines");
    shape->SetSplines(splines ? splines->Each(ReadSpline) : std::vector<Spline3D>());
    return shape;
}

std::shared_ptr<Shape> ReadShape(const Field& field)
{
    field.Allow({"type", "splines", "thickness", "renderable"});
    auto shape = ShapeOfSplines(field);
    field.Read("thickness", shape->thickness);
    field.Read("renderable", shape->renderable);
    return shape;
}

} // namespace

std::shared_ptr<Object> ReadObject(const Field& field)
{
    static const std::map<std::string, std::function<std::shared_ptr<Object>(const Field&)>> readers = {
        {"helper", ReadHelper}, {"mesh", ReadMesh},   {"torus", ReadTorus},
        {"camera", ReadCamera}, {"light", ReadLight}, {"photometric", ReadPhotometric},
        {"sky", ReadSky},       {"shape", ReadShape}};
    if (field.IsNull())
        return nullptr;
    const Field type = field.Get("type");
    const auto name = type.As<std::string>();
    if (!readers.contains(name))
        type.Fail("no object type \"" + name + '"');
    return readers.at(name)(field);
}

std::shared_ptr<Shape> ReadHair(const Field& field)
{
    field.Allow({"splines", "root_radius", "tip_radius", "root_color", "tip_color", "hue", "value"});
    const auto parameter = [&field](ParamID id, const char* name, auto value) {
        field.Read(name, value);
        return Parameter{id, {}, value};
    };
    constexpr Point3 grey = {0.8f, 0.8f, 0.8f};

    auto shape = ShapeOfSplines(field);
    shape->classId = classid::Spline;
    shape->renderable = false;
    shape->attributes.emplace_back(
        WIDE("zephrel_hair_and_fur_data"),
        std::vector{parameter(0, "root_radius", 1.0f), parameter(1, "tip_radius", 1.0f), Parameter{2, {}, 1},
                    parameter(3, "root_color", grey), parameter(4, "tip_color", grey),
                    parameter(5, "hue", 10.0f), parameter(6, "value", 50.0f)});
    return shape;
}

} // namespace standin
