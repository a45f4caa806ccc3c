#pragma once

#include "model/LightGeometry.h"

namespace orv {

// Lists that do not fit together are no exception: they put an error statement into the scene.
class TriangleObject : public LightGeometry {
public:
    explicit TriangleObject(std::string name);

    void write(orvSceneapi_oo& oo) override;
    void define(orvSceneapi_oo& oo) override;
    uint64_t data_size() const override;

    void reserve_triangles(size_t count) { triangles.reserve(3 * count); }
    // Room for that many vertices with their normals.
    void reserve_vertices(size_t count, bool with_uvs);

    void add_vertex(float x, float y, float z) { append(vertices, x, y, z); }
    void add_triangle(int32_t a, int32_t b, int32_t c) { append(triangles, a, b, c); }
    void add_uv(float u, float v) { append(uv_tex, u, v); }
    void add_normal(float x, float y, float z) { append(normals, x, y, z); }

    // Renews error_text. False when there is nothing to write.
    bool validate();
    std::string error_text() const { return error; }

protected:
    // Without their index lists, normals and texture coordinates are per vertex.
    std::vector<float> vertices;
    std::vector<int32_t> triangles;
    std::vector<float> uv_tex;
    std::vector<int32_t> triangles_uv;
    std::vector<float> normals;
    std::vector<int32_t> triangles_norm;
    std::vector<float> vcolors;

private:
    std::string normals_error() const;
    std::string uv_error() const;
    void write_body(orvSceneapi_oo& oo) const;

    std::string error;
};

} // namespace orv
