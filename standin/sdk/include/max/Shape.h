/*
 * Describes splines as cubic Bezier pieces between knots with a handle on either side, which a
 * ShapeObject delivers through MakeBezier.
 */
#pragma once

#include "max/Object.h"

#include <memory>
#include <vector>

struct SplineKnot {
    Point3 point, inHandle, outHandle;
};

struct Spline3D {
    bool Closed() const { return closed; }
    /* Four knots make 3 open or 4 closed segments; no knots give 0, not -1. */
    int Segments() const { return std::max(0, static_cast<int>(knots.size()) - (closed ? 0 : 1)); }
    Point3 GetInVec(int knot) const { return knots[knot].inHandle; }
    Point3 GetOutVec(int knot) const { return knots[knot].outHandle; }

    Point3 InterpBezier3D(int segment, float t, int /*interpolationType*/) const
    {
        const SplineKnot& from = knots[segment];
        /* The last segment of a closed spline has no next knot and returns to the first: with 4
           knots, segment 3 runs from knot 3 to knot 0. */
        const SplineKnot& to =
            static_cast<std::size_t>(segment) + 1 < knots.size() ? knots[segment + 1] : knots[0];
        const float s = 1 - t;
        return from.point * (s * s * s) + from.outHandle * (3 * s * s * t) + to.inHandle * (3 * s * t * t) +
               to.point * (t * t * t);
    }

    std::vector<SplineKnot> knots;
    bool closed = false;
};

struct BezierShape {
    const Spline3D* GetSpline(int index) const { return &(*splines)[index]; }

    int splineCount = 0;
    std::shared_ptr<const std::vector<Spline3D>> splines;
};

class ShapeObject : public Object {
public:
    virtual bool CanMakeBezier() = 0;
    virtual void MakeBezier(TimeValue t, BezierShape& shape) = 0;
    virtual float GetThickness(TimeValue t, Interval& valid) = 0;
};
