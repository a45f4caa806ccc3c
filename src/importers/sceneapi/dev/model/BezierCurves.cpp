/*
 * Reserves the curve arrays and writes them as one geometry inside an object, followed by the
 * material if there is one.
 */
#include "model/BezierCurves.h"

#include "model/orvSceneapi_oo.h"

namespace orv {

void BezierCurves::reserve(size_t curve_count, size_t point_count)
{
    // Points and colours take three floats each: 10 points reserve 30 entries, but only 10 radii.
    points.reserve(3 * point_count);
    radii.reserve(point_count);
    nvertices.reserve(curve_count);
    colors.reserve(3 * point_count);
}

void BezierCurves::write(orvSceneapi_oo& oo)
{
    orvScene_api& api = *oo.api();
    api.begin_object(name.c_str(), true);

    api.begin_geometry("orv_curves");
    oo.set("radius", radius);
    // The default of -1 leaves the order out.
    if (order > 0)
        oo.set("order", order);
    oo.set("fitToCubic", fitToCubic);
    oo.set_triples("p", points);
    oo.set("nvertices", nvertices);
    if (!radii.empty())
        oo.set("pr", radii);
    if (!colors.empty())
        oo.set_triples("pcol", colors);
    api.end_geometry();

    if (material)
        material->write(oo);
    api.end_object();
}

} // namespace orv
