/*
 * Turns photometric area lights into meshes that glow. Each exporter fills a TriangleObject with
 * vertices and then with faces, which refer to the vertices by index, and hands it to
 * WriteEmitter, which attaches the material and writes the object. Lumen output and sphere radius
 * are read at time 0, so t affects only the colour.
 */
#include "lights/AreaLights.h"

#include "lights/ColorTemperature.h"
#include "model/AreaLightMaterial.h"
#include "model/TriangleObject.h"

#include <numbers>

using orv::TriangleObject;

namespace {

// Returns how many there are.
int AddEmitterPoints(TriangleObject& mesh, LightscapeLight& light)
{
    // The first call, without a buffer, only asks for the count that sizes the vector for the
    // second.
    const int count = light.EmitterPoints(nullptr, 0);
    std::vector<Point3> points(count);
    light.EmitterPoints(points.data(), count);
    for (const Point3& point : points)
        mesh.add_vertex(point.x, point.y, point.z);
    return count;
}

// Joins two rings of equal size into a closed surface: 8 points give rings 0 to 3 and 4 to 7, two
// caps of 2 triangles each and 8 around the side, 12 in all. Needs an even count of at least 4.
void AddTwoRingTriangles(TriangleObject& mesh, int pointCount)
{
    const int ring = pointCount / 2;
    for (int i = 1; i <= ring - 2; ++i)
        mesh.add_triangle(0, i, i + 1);
    // Wound opposite to the first cap, so that the whole surface has one consistent outside.
    for (int i = ring + 1; i <= 2 * ring - 2; ++i)
        mesh.add_triangle(ring, i + 1, i);
    for (int i = 0; i <= ring - 2; ++i) {
        mesh.add_triangle(i, ring + i, ring + i + 1);
        mesh.add_triangle(ring + i + 1, i + 1, i);
    }
    // The last side runs from the end of each ring back to its start, which i + 1 cannot reach.
    mesh.add_triangle(ring - 1, ring, 0);
    mesh.add_triangle(ring, ring - 1, pointCount - 1);
}

void AddSphere(TriangleObject& mesh, float radius)
{
    using std::numbers::pi;
    // 30 rows, poles included, by 30 columns make 900 vertices. The last column repeats the
    // positions of the first to close the seam.
    constexpr int Side = 30;
    constexpr double Step = 1.0f / (Side - 1);

    for (int row = 0; row < Side; ++row) {
        const double theta = row * pi * Step;
        const auto y = static_cast<float>(std::sin(theta - pi / 2));
        for (int column = 0; column < Side; ++column) {
            const double phi = column * 2 * pi * Step;
            const auto x = static_cast<float>(std::cos(phi) * std::sin(theta));
            const auto z = static_cast<float>(std::sin(phi) * std::sin(theta));
            mesh.add_vertex(x * radius, y * radius, z * radius);
            mesh.add_normal(x, y, z);
        }
    }
    for (int row = 0; row < Side - 1; ++row) {
        // Stops one short of the row's end, because corner + 1 would otherwise lie in the next
        // row.
        for (int corner = Side * row; corner < Side * (row + 1) - 1; ++corner) {
            mesh.add_triangle(corner, corner + 1, corner + Side + 1);
            mesh.add_triangle(corner, corner + Side + 1, corner + Side);
        }
    }
}

void WriteEmitter(TriangleObject& mesh, float lumen, LightscapeLight& light, orv::orvSceneapi_oo& oo,
                  TimeValue t, const LightNames& names)
{
    const auto material = std::make_shared<orv::AreaLightMaterial>(names.material);
    material->set_lumen(lumen);
    const auto [red, green, blue] = KelvinToRGB(light, t);
    material->set_color(red, green, blue);
    mesh.set_material(material);
    mesh.write(oo);
}

} // namespace

void ExportFlatAreaLight(LightscapeLight& light, orv::orvSceneapi_oo& oo, TimeValue t,
                         const LightNames& names)
{
    constexpr int BoostedDistribution = 2;

    TriangleObject mesh(names.object);
    const int count = AddEmitterPoints(mesh, light);
    // A quad becomes two triangles along its diagonal 0-2. Any count but 3 or 4 leaves the mesh
    // without faces.
    if (count == 3 || count == 4)
        mesh.add_triangle(0, 1, 2);
    if (count == 4)
        mesh.add_triangle(0, 2, 3);

    const float lumen = LumenOf(light);
    WriteEmitter(mesh, light.DistributionCode() == BoostedDistribution ? 4 * lumen : lumen, light, oo, t,
                 names);
}

void ExportTwoRingAreaLight(LightscapeLight& light, orv::orvSceneapi_oo& oo, TimeValue t,
                            const LightNames& names)
{
    TriangleObject mesh(names.object);
    const int count = AddEmitterPoints(mesh, light);
    if (count >= 4)
        AddTwoRingTriangles(mesh, count);
    WriteEmitter(mesh, LumenOf(light), light, oo, t, names);
}

void ExportSphereAreaLight(LightscapeLight& light, orv::orvSceneapi_oo& oo, TimeValue t,
                           const LightNames& names)
{
    TriangleObject mesh(names.object);
    Interval valid(0, 0);
    AddSphere(mesh, light.EmitterRadius(0, valid));
    WriteEmitter(mesh, LumenOf(light), light, oo, t, names);
}
