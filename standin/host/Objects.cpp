/*
 * Computes bounds and converts objects. A conversion hands back the object itself if it already
 * has the class asked for, and otherwise a new one that DeleteMe must free.
 */
#include "host/Objects.h"

namespace standin {
namespace {

template <class Kind>
Object* Converted(Kind& object, Class_ID id)
{
    if (object.classId == id)
        return &object;
    // The copy keeps the keys pointer, so it still follows the animation.
    auto* copy = new Kind(object);
    copy->classId = id;
    return copy;
}

} // namespace

Box3 Transformed(const Box3& box, const Matrix3& matrix)
{
    Box3 result;
    // Each bit picks one axis: corner 5, binary 101, takes upper x, lower y and upper z. Any
    // corner can become the outermost after a rotation. An empty box stays empty.
    for (int corner = 0; corner < 8 && !box.IsEmpty(); ++corner)
        result += Point3{(corner & 1 ? box.upper : box.lower).x, (corner & 2 ? box.upper : box.lower).y,
                         (corner & 4 ? box.upper : box.lower).z} *
                  matrix;
    return result;
}

Object* MeshObject::ConvertToType(TimeValue t, Class_ID id)
{
    Observe(__func__, t);
    return convertible && id == classid::Mesh ? Converted(*this, id) : nullptr;
}

int PhotometricLight::EmitterPoints(Point3* buffer, int room)
{
    const auto count = static_cast<int>(points.size());
    std::copy_n(points.begin(), std::min(room, count), buffer);
    // The full count, even if fewer fit: with 4 points and room for 2, two are copied and 4 is
    // returned.
    return Answer(count, __func__);
}

Object* Shape::ConvertToType(TimeValue t, Class_ID id)
{
    Observe(__func__, t);
    return id == classid::Spline ? Converted(*this, id) : nullptr;
}

void Shape::SetSplines(std::vector<Spline3D> splines)
{
    for (const Spline3D& spline : splines) {
        // A Bezier curve stays within the hull of its knots and handles, so the box holds the
        // whole curve.
        for (const SplineKnot& knot : spline.knots)
            ((bounds += knot.point) += knot.inHandle) += knot.outHandle;
    }
    if (bounds.IsEmpty())
        bounds += Point3{};
    // Read before the splines are moved away.
    bezier.splineCount = static_cast<int>(splines.size());
    bezier.splines = std::make_shared<const std::vector<Spline3D>>(std::move(splines));
}

} // namespace standin
