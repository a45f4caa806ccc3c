#pragma once

#include "model/LightGeometry.h"

namespace orv {

// Piecewise cubic curves, their control points one curve after another.
class BezierCurves : public LightGeometry {
public:
    explicit BezierCurves(std::string name) : LightGeometry(std::move(name)) {}

    void write(orvSceneapi_oo& oo) override;
    void define(orvSceneapi_oo& /*oo*/) override {}
    uint64_t data_size() const override { return bytes_of(points, radii, nvertices, colors); }

    void set_order(int32_t value) { order = value; }
    void set_radius(float value) { radius = value; }

    // Room for that many curves, and points with their radii and colours.
    void reserve(size_t curve_count, size_t point_count);

    void add_point(float x, float y, float z) { append(points, x, y, z); }
    void add_point_radius(float value) { append(radii, value); }
    void add_point_color(float r, float g, float b) { append(colors, r, g, b); }
    void add_curve(int32_t point_count) { append(nvertices, point_count); }

private:
    int32_t order = -1;
    float radius = 1;
    bool fitToCubic = false;
    std::vector<float> points;
    std::vector<float> radii;
    std::vector<int32_t> nvertices;
    std::vector<float> colors;
};

} // namespace orv
