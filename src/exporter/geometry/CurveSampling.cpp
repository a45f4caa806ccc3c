/*
 * Copies host splines into the renderer's cubic curves. A first pass sizes the lists; a second
 * adds each spline's control points, its point count, and then a radius and a colour for every
 * point. Those three must agree in number, which is why they share ControlPointCount.
 */
#include "geometry/CurveSampling.h"

namespace {

constexpr int SimpleInterpolation = 0;

// Neighbouring segments share their end point: two segments have 7 points, not 8. A closed spline
// repeats its first point at the end.
int ControlPointCount(const Spline3D& spline)
{
    return 3 * spline.Segments() + 1;
}

void AddControlPoints(orv::BezierCurves& curves, const Spline3D& spline)
{
    const auto add = [&curves](Point3 point) { curves.add_point(point.x, point.y, point.z); };
    const int segments = spline.Segments();
    add(spline.InterpBezier3D(0, 0.0f, SimpleInterpolation));
    for (int segment = 0; segment < segments; ++segment) {
        // The last segment of a closed spline arrives at knot 0, since there is no knot after the
        // last.
        const bool returnsToStart = segment == segments - 1 && spline.Closed();
        // A cubic segment goes on from the point already added: the handle leaving its first knot,
        // the handle entering its second, then the end point.
        add(spline.GetOutVec(segment));
        add(spline.GetInVec(returnsToStart ? 0 : segment + 1));
        add(spline.InterpBezier3D(segment, 1.0f, SimpleInterpolation));
    }
}

void AddTaper(orv::BezierCurves& curves, int pointCount, const CurveTaper& taper)
{
    for (int point = 0; point < pointCount; ++point) {
        // Runs from 0 to 1 by point number, not by length. AddSplines passes at least 4 points, so
        // the divisor is not zero. From radius 4 to 1, four points get 4, 3, 2 and 1.
        const float along = static_cast<float>(point) / (static_cast<float>(pointCount) - 1);
        const Point3 color = taper.rootColor + (taper.tipColor - taper.rootColor) * along;
        curves.add_point_radius((taper.tipRadius - taper.rootRadius) * along + taper.rootRadius);
        curves.add_point_color(color.x, color.y, color.z);
    }
}

} // namespace

void AddSplines(orv::BezierCurves& curves, const BezierShape& shape, const CurveTaper& taper)
{
    // An upper bound: splines that the second loop skips are counted here too.
    size_t pointCount = 0;
    for (int i = 0; i < shape.splineCount; ++i)
        pointCount += ControlPointCount(*shape.GetSpline(i));
    curves.reserve(shape.splineCount, pointCount);

    for (int i = 0; i < shape.splineCount; ++i) {
        const Spline3D& spline = *shape.GetSpline(i);
        if (spline.Segments() < 1)
            continue;
        AddControlPoints(curves, spline);
        curves.add_curve(ControlPointCount(spline));
        AddTaper(curves, ControlPointCount(spline), taper);
    }
}
