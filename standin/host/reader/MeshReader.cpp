#include "host/reader/Readers.h"

#include <numbers>

namespace standin {
namespace {

// 33 million triangles. Beyond it a typing slip would exhaust the machine's memory.
constexpr int LargestTorusSide = 4096;

MapFace ReadCorners(const Field& list, size_t face, size_t vertexCount)
{
    const auto corner = [&](size_t k) {
        return static_cast<uint32_t>(list[3 * face + k].Index(vertexCount, "vertex"));
    };
    return {corner(0), corner(1), corner(2)};
}

// One number for all faces, or one a face.
template <class T>
void ReadPerFace(const std::optional<Field>& field, std::vector<Face>& faces, T Face::*member)
{
    if (!field)
        return;
    const auto read = [](const Field& number) {
        return static_cast<T>(number.Integer(0, std::numeric_limits<T>::max()));
    };
    if (field->IsList())
        field->ExpectSize(faces.size());
    const T forAll = field->IsList() ? 0 : read(*field);
    for (size_t i = 0; i < faces.size(); ++i)
        faces[i].*member = field->IsList() ? read((*field)[i]) : forAll;
}

MapChannel ReadChannel(const Field& field, size_t faceCount)
{
    field.Allow({"vertices", "faces"});
    MapChannel channel{field.Get("vertices").As<std::vector<Point3>>(), {}};
    const Field faces = field.Get("faces");
    faces.ExpectSize(3 * faceCount);
    for (size_t face = 0; face < faceCount; ++face)
        channel.faces.push_back(ReadCorners(faces, face, channel.vertices.size()));
    return channel;
}

MeshNormalSpec ReadNormals(const Field& field, size_t faceCount)
{
    field.Allow({"vectors", "faces", "explicit"});
    MeshNormalSpec specified;
    specified.normals = field.Get("vectors").As<std::vector<Point3>>();
    const size_t count = specified.normals.size();

    const Field faces = field.Get("faces");
    faces.ExpectSize(3 * faceCount);
    specified.faces.resize(faceCount);
    for (size_t i = 0; i < 3 * faceCount; ++i)
        specified.faces[i / 3][i % 3] = faces[i].As<int>() == -1 ? -1 : faces[i].Index(count, "normal");

    specified.explicitFlags.assign(count, true);
    if (const auto flags = field.Find("explicit")) {
        flags->ExpectSize(count);
        specified.explicitFlags = flags->Each(
            [](const Field& flag) { return flag.IsNumber() ? flag.Integer(0, 1) != 0 : flag.As<bool>(); });
    }
    return specified;
}

Mesh Torus(uint32_t side, uint32_t smoothing, uint32_t materials)
{
    Mesh mesh;
    MapChannel& channel = mesh.channels[1];
    mesh.vertices.reserve(size_t{side} * side);
    mesh.faces.reserve(2 * mesh.vertices.capacity());
    channel.vertices.reserve(size_t{side + 1} * (side + 1));
    channel.faces.reserve(mesh.faces.capacity());

    const auto vertex = [side](uint32_t i, uint32_t j) { return i % side * side + j % side; };
    const auto mapVertex = [side](uint32_t i, uint32_t j) { return i * (side + 1) + j; };
    const auto share = [side](uint32_t i) { return static_cast<float>(i) / static_cast<float>(side); };

    for (uint32_t i = 0; i <= side; ++i) {
        for (uint32_t j = 0; j <= side; ++j) {
            channel.vertices.push_back({share(i), share(j), 0});
            if (i == side || j == side)
                continue;
            const double a = 2 * std::numbers::pi * i / side, b = 2 * std::numbers::pi * j / side;
            const double radius = 100 + 30 * std::cos(b);
            mesh.vertices.push_back({static_cast<float>(radius * std::cos(a)),
                                     static_cast<float>(radius * std::sin(a)),
                                     static_cast<float>(30 * std::sin(b))});

            const auto material = static_cast<uint16_t>(i * materials / side);
            mesh.faces.push_back(
                {{vertex(i, j), vertex(i + 1, j), vertex(i + 1, j + 1)}, smoothing, material});
            mesh.faces.push_back(
                {{vertex(i, j), vertex(i + 1, j + 1), vertex(i, j + 1)}, smoothing, material});
            channel.faces.push_back({mapVertex(i, j), mapVertex(i + 1, j), mapVertex(i + 1, j + 1)});
            channel.faces.push_back({mapVertex(i, j), mapVertex(i + 1, j + 1), mapVertex(i, j + 1)});
        }
    }
    return mesh;
}

std::shared_ptr<MeshObject> NewMeshObject(Mesh mesh)
{
    auto object = std::make_shared<MeshObject>();
    object->classId = classid::Mesh;
    object->mesh = std::move(mesh);
    for (const Point3& vertex : object->mesh.vertices)
        object->bounds += vertex;
    return object;
}

} // namespace

std::shared_ptr<MeshObject> ReadMesh(const Field& field)
{
    field.Allow({"type", "vertices", "faces", "smoothing", "material_ids", "maps", "normals", "class",
                 "deformable", "convertible"});
    Mesh mesh;
    mesh.vertices = field.Get("vertices").As<std::vector<Point3>>();
    const Field faces = field.Get("faces");
    for (size_t face = 0; face < faces.Groups(3); ++face)
        mesh.faces.push_back({ReadCorners(faces, face, mesh.vertices.size()), 1, 0});
    ReadPerFace(field.Find("smoothing"), mesh.faces, &Face::smoothingGroups);
    ReadPerFace(field.Find("material_ids"), mesh.faces, &Face::materialId);
    if (const auto maps = field.Find("maps")) {
        for (const Field& channel : maps->Members())
            mesh.channels[channel.NameAsNumber()] = ReadChannel(channel, mesh.faces.size());
    }
    if (const auto normals = field.FindUnlessNull("normals"))
        mesh.normals = ReadNormals(*normals, mesh.faces.size());

    auto object = NewMeshObject(std::move(mesh));
    field.Read("class", object->classId);
    field.Read("deformable", object->deformable);
    field.Read("convertible", object->convertible);
    return object;
}

std::shared_ptr<MeshObject> ReadTorus(const Field& field)
{
    field.Allow({"type", "side", "smoothing", "materials"});
    const auto number = [&field](const char* name, int64_t least, int64_t most) {
        const auto value = field.Find(name);
        return static_cast<uint32_t>(value ? value->Integer(least, most) : 1);
    };
    const auto side = static_cast<uint32_t>(field.Get("side").Integer(3, LargestTorusSide));
    return NewMeshObject(
        Torus(side, number("smoothing", 0, UINT32_MAX), number("materials", 1, UINT16_MAX + 1)));
}

} // namespace standin
