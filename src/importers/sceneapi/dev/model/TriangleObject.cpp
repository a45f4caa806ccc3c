/*
 * Checks and writes a triangle mesh kept in flat lists. A plain write puts the lists and the
 * material into the scene. After define the lists are gone, and write puts out an instance that
 * refers to the stored object number. Problems with the lists are gathered as text and written as
 * an error statement after the object.
 */
#include "model/TriangleObject.h"

#include "model/Diffuse.h"
#include "model/orvSceneapi_oo.h"

namespace orv {
namespace {

// Swapping with an empty temporary gives the memory back, which clear() would not do.
template <class... T>
void release(std::vector<T>&... lists)
{
    (std::vector<T>().swap(lists), ...);
}

} // namespace

TriangleObject::TriangleObject(std::string name) : LightGeometry(std::move(name))
{
    // Gives an object whose material is never set something to write.
    material = std::make_shared<Diffuse>("default");
}

void TriangleObject::reserve_vertices(size_t count, bool with_uvs)
{
    vertices.reserve(3 * count);
    normals.reserve(3 * count);
    if (with_uvs)
        uv_tex.reserve(2 * count);
}

uint64_t TriangleObject::data_size() const
{
    // Drops to 0 after define, which releases these lists.
    return bytes_of(vertices, triangles, uv_tex, triangles_uv, normals, triangles_norm, vcolors);
}

std::string TriangleObject::normals_error() const
{
    if (normals.empty())
        return triangles_norm.empty() ? "" : "No normals defined for index";
    // Without an index there is one normal per vertex, and both lists hold three floats for each,
    // so their sizes must be equal.
    if (triangles_norm.empty())
        return normals.size() == vertices.size() ? "" : "Number of normals does not equal number of vertices";
    // With an index there must be one entry per triangle corner.
    if (triangles_norm.size() == triangles.size())
        return "";
    return "Normals count does not match number of triangles " + std::to_string(triangles_norm.size()) +
           " vs " + std::to_string(triangles.size());
}

std::string TriangleObject::uv_error() const
{
    if (uv_tex.empty())
        return triangles_uv.empty() ? "" : "No uvs defined for index";
    if (!triangles_uv.empty())
        return triangles_uv.size() == triangles.size() ? "" : "UV index count does not match triangle count";
    // Two floats per uv against three per vertex, compared by cross-multiplying to avoid division:
    // 4 vertices give 12 floats and 4 uvs give 8, so 2 * 12 == 3 * 8.
    if (2 * vertices.size() == 3 * uv_tex.size())
        return "";
    return "Number of uvs(" + std::to_string(uv_tex.size()) + ")  does not match vertex count(" +
           std::to_string(vertices.size()) + ")";
}

bool TriangleObject::validate()
{
    // The lists of a defined object are empty and would be reported as missing triangles.
    if (is_defined())
        return true;
    // Replaces the old text; the messages that follow are appended without a separator.
    error = normals_error() + uv_error();
    if (!vcolors.empty() && vcolors.size() != vertices.size())
        error += "VetexColor count does not match number of vertices";
    if (triangles.empty())
        error += "No triangles defined";
    // Only missing triangles prevent writing. Other mismatches leave their text in error, and the
    // object still goes out.
    return !triangles.empty();
}

void TriangleObject::write(orvSceneapi_oo& oo)
{
    if (validate()) {
        oo.api()->begin_object(name.c_str(), true);
        write_body(oo);
        if (material)
            material->write(oo);
        oo.api()->end_object();
    }
    // Comes after the object is closed, and also when there was no object to write.
    if (!error.empty())
        oo.error(error);
}

void TriangleObject::define(orvSceneapi_oo& oo)
{
    oo.api()->begin_object(name.c_str(), false);
    // The number is assigned while the object is open and kept for later instances.
    const int64_t id = oo.next_object_id();
    write_body(oo);
    oo.api()->end_object();
    // Must follow write_body, which reads these lists.
    release(vertices, triangles, uv_tex, triangles_uv, normals, triangles_norm, vcolors);
    // Must also come after write_body, which would otherwise write an instance of this object into
    // its own definition.
    mark_defined(id);
}

void TriangleObject::write_body(orvSceneapi_oo& oo) const
{
    if (is_defined()) {
        oo.api()->begin_geometry("instance");
        oo.set("id", static_cast<int32_t>(defined_id()));
        oo.api()->end_geometry();
        return;
    }

    oo.api()->begin_geometry("triangles");
    oo.set_triples("vertices", vertices);
    oo.set("triangles", triangles);
    // Optional lists are left out when empty, so the scene holds no empty arrays for them.
    if (!triangles_uv.empty())
        oo.set("triangles_uv", triangles_uv);
    if (!uv_tex.empty())
        oo.set("uv_tex", uv_tex);
    if (!triangles_norm.empty())
        oo.set("triangles_norm", triangles_norm);
    if (!normals.empty())
        oo.set_triples("normals", normals);
    if (!vcolors.empty())
        oo.set_triples("vcolors", vcolors);
    oo.api()->end_geometry();
}

} // namespace orv
