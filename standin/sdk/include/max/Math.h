#pragma once

#include <algorithm>
#include <array>
#include <cmath>

// The host's arithmetic, all in single precision.

struct Point3 {
    float x = 0, y = 0, z = 0;

    float FLength() const { return std::sqrt(x * x + y * y + z * z); }

    bool operator==(const Point3&) const = default;
    Point3 operator+(Point3 p) const { return {x + p.x, y + p.y, z + p.z}; }
    Point3 operator-(Point3 p) const { return {x - p.x, y - p.y, z - p.z}; }
    Point3 operator*(float factor) const { return {x * factor, y * factor, z * factor}; }
    Point3 operator/(float divisor) const { return {x / divisor, y / divisor, z / divisor}; }
    Point3& operator+=(Point3 p) { return *this = *this + p; }
};

struct Color {
    float r = 0, g = 0, b = 0;
};

inline float Length(Point3 p)
{
    return p.FLength();
}

inline float Dot(Point3 a, Point3 b)
{
    return a.x * b.x + a.y * b.y + a.z * b.z;
}

inline Point3 Cross(Point3 a, Point3 b)
{
    return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}

inline Point3 Normalize(Point3 p)
{
    const float length = Length(p);
    return length != 0 ? p / length : Point3{1, 0, 0};
}

// Three rows and a translation, for row vectors: in A * B, A is applied first.
class Matrix3 {
public:
    Matrix3() = default; // the identity
    Matrix3(Point3 x, Point3 y, Point3 z, Point3 translation) : rows{x, y, z, translation} {}

    const Point3& GetRow(int row) const { return rows[row]; }

    Point3 VectorTransform(Point3 v) const { return rows[0] * v.x + rows[1] * v.y + rows[2] * v.z; }

    void Orthogonalize()
    {
        for (int row = 0; row < 3; ++row) {
            // A row that depends on the earlier ones gives way to an axis that does not.
            for (Point3 rest : {Normalize(rows[row]), {1, 0, 0}, {0, 1, 0}, {0, 0, 1}}) {
                const Point3 whole = rest;
                for (int earlier = 0; earlier < row; ++earlier)
                    rest = rest - rows[earlier] * Dot(whole, rows[earlier]);
                rows[row] = Normalize(rest);
                if (Length(rest) > 1e-3f)
                    break;
            }
        }
    }

private:
    std::array<Point3, 4> rows = {Point3{1, 0, 0}, {0, 1, 0}, {0, 0, 1}, {0, 0, 0}};
};

inline Point3 operator*(Point3 p, const Matrix3& m)
{
    return m.VectorTransform(p) + m.GetRow(3);
}

inline Matrix3 operator*(const Matrix3& a, const Matrix3& b)
{
    return {b.VectorTransform(a.GetRow(0)), b.VectorTransform(a.GetRow(1)), b.VectorTransform(a.GetRow(2)),
            a.GetRow(3) * b};
}

// The identity for a singular matrix.
inline Matrix3 Inverse(const Matrix3& m)
{
    const Point3 a = Cross(m.GetRow(1), m.GetRow(2));
    const Point3 b = Cross(m.GetRow(2), m.GetRow(0));
    const Point3 c = Cross(m.GetRow(0), m.GetRow(1));
    const float determinant = Dot(m.GetRow(0), a);
    if (determinant == 0)
        return {};
    const Point3 x = Point3{a.x, b.x, c.x} / determinant;
    const Point3 y = Point3{a.y, b.y, c.y} / determinant;
    const Point3 z = Point3{a.z, b.z, c.z} / determinant;
    return {x, y, z, Point3{} - Matrix3(x, y, z, {}).VectorTransform(m.GetRow(3))};
}

// Empty until something is added.
struct Box3 {
    Point3 lower = {1e30f, 1e30f, 1e30f};
    Point3 upper = {-1e30f, -1e30f, -1e30f};

    bool IsEmpty() const { return lower.x > upper.x; }

    Box3& operator+=(const Box3& box)
    {
        lower = {std::min(lower.x, box.lower.x), std::min(lower.y, box.lower.y),
                 std::min(lower.z, box.lower.z)};
        upper = {std::max(upper.x, box.upper.x), std::max(upper.y, box.upper.y),
                 std::max(upper.z, box.upper.z)};
        return *this;
    }
    Box3& operator+=(Point3 p) { return *this += Box3{p, p}; }
};
