/*
 * Converts host matrices to the renderer's 4x4 layout, composes them and tests them for an
 * inverse. Points are row vectors throughout: a matrix's rows are the images of the axes, the
 * translation is the last row, and in a product the left factor applies first.
 */
#include "common/Matrices.h"

using orv::Matrix4d;

Matrix4d ToMatrix4(const Matrix3& matrix)
{
    const Point3 &x = matrix.GetRow(0), &y = matrix.GetRow(1), &z = matrix.GetRow(2), &t = matrix.GetRow(3);
    return {x.x, x.y, x.z, 0, y.x, y.y, y.z, 0, z.x, z.y, z.z, 0, t.x, t.y, t.z, 1};
}

// Takes `a` first, then `b`. The result is built apart from the inputs, so a caller may assign it
// to one of them.
Matrix4d MultiplyMatrix4d(const Matrix4d& a, const Matrix4d& b)
{
    Matrix4d product{};
    for (size_t row = 0; row < 16; row += 4) {
        for (size_t column = 0; column < 4; ++column)
            product[row + column] = a[row] * b[column] + a[row + 1] * b[4 + column] +
                                    a[row + 2] * b[8 + column] + a[row + 3] * b[12 + column];
    }
    return product;
}

void EulerRotation(Matrix4d& matrix, double x, double y, double z)
{
    // Each turns one axis toward another.
    const auto rotate = [&matrix](size_t from, size_t toward, double angle) {
        // With row vectors, a quarter turn from 0 toward 1 makes row 0 (0, 1, 0, 0): X lands on Y.
        Matrix4d rotation = orv::IdentityMatrix4d;
        rotation[4 * from + from] = rotation[4 * toward + toward] = std::cos(angle);
        rotation[4 * from + toward] = std::sin(angle);
        rotation[4 * toward + from] = -std::sin(angle);
        matrix = MultiplyMatrix4d(matrix, rotation);
    };
    rotate(1, 2, x);
    // Z toward X, not X toward Z, keeps the turn about Y right-handed like the other two.
    rotate(2, 0, y);
    rotate(0, 1, z);
}

Matrix3 NormalMatrix(const Matrix3& matrix)
{
    // The result is the transposed inverse without translation. It may change a normal's length,
    // so callers normalize afterwards.
    const Matrix3 inverse = Inverse(matrix);
    const Point3 &x = inverse.GetRow(0), &y = inverse.GetRow(1), &z = inverse.GetRow(2);
    return {{x.x, y.x, z.x}, {x.y, y.y, z.y}, {x.z, y.z, z.z}, {}};
}

bool HasInverse(const Matrix3& matrix)
{
    // Rounding leaves a flat matrix that has been turned with a trace of volume.
    constexpr float Trace = 1e-6f;
    const Point3 &x = matrix.GetRow(0), &y = matrix.GetRow(1), &z = matrix.GetRow(2);
    // Comparing with the product of the lengths makes the test independent of scale: a uniform
    // 0.001 gives 1e-9 against 1e-15 and passes. A row of zeros gives 0 > 0, which is false.
    return std::abs(Dot(x, Cross(y, z))) > Trace * Length(x) * Length(y) * Length(z);
}
