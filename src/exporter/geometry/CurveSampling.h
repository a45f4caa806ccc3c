#pragma once

#include "max/Shape.h"
#include "model/BezierCurves.h"

// How a curve's radius and colour run from its first control point to its last.
struct CurveTaper {
    float rootRadius = 1;
    float tipRadius = 1;
    Point3 rootColor = {0.8f, 0.8f, 0.8f};
    Point3 tipColor = {0.8f, 0.8f, 0.8f};
};

// Adds a cubic curve for each spline that has a segment.
void AddSplines(orv::BezierCurves& curves, const BezierShape& shape, const CurveTaper& taper);
