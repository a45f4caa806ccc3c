#pragma once

#include "max/Math.h"
#include "model/Values.h"

orv::Matrix4d ToMatrix4(const Matrix3& matrix);

orv::Matrix4d MultiplyMatrix4d(const orv::Matrix4d& a, const orv::Matrix4d& b);

// Appends rotations about X, then Y, then Z, in radians.
void EulerRotation(orv::Matrix4d& matrix, double x, double y, double z);

// What keeps normals upright on a surface that `matrix` moves, even when it scales unevenly.
Matrix3 NormalMatrix(const Matrix3& matrix);

// False for a matrix that scales to zero along some axis. The host's Inverse then answers all the same.
bool HasInverse(const Matrix3& matrix);

inline float Diagonal(const Box3& box)
{
    return (box.upper - box.lower).FLength();
}
