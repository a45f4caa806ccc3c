/*
 * Holds the numbers by which the exporter recognises the host's families, classes and interfaces.
 * They are compared for equality with what host objects report, so a changed digit does not fail
 * to compile: the object is just no longer recognised.
 */
#pragma once

#include "max/Interface.h"

/* A family is what SuperClassID returns. EvalObject compares it before a caller relies on the kind
   of object. */
inline constexpr FamilyId NodeFamily = 1;
inline constexpr FamilyId GeometryFamily = 0x10;
inline constexpr FamilyId CameraFamily = 0x20;
inline constexpr FamilyId LightFamily = 0x30;
inline constexpr FamilyId ShapeFamily = 0x40;
inline constexpr FamilyId ParamBlockFamily = 0x82;
inline constexpr FamilyId GlobalUtilityFamily = 0x10E0;

/* The deformable export asks objects to convert themselves to this class and then casts the result
   to TriObject. */
inline constexpr Class_ID TriangleMeshClassId{9, 0};
inline constexpr Class_ID SplineShapeClassId{10, 0};
inline constexpr Class_ID TargetObjectClassId{0x1020, 0};
/* IsExportedGeometry lets bones through on request, and turns the excluded class away in any case. */
inline constexpr Class_ID BoneObjectClassId{0x28bf6e8d, 0x2ecca840};
inline constexpr Class_ID ExcludedObjectClassId{0x608b1c8f, 0x2f0b0d2d};

inline constexpr Class_ID OmniLightClassId{0x1011, 0};
inline constexpr Class_ID PhotometricLightClassId{0x30331006, 0x02454bd3};
inline constexpr Class_ID SkyLightClassId{0x7bf61478, 0x522e4705};

inline constexpr Class_ID StandardMaterialClassId{2, 0};
inline constexpr Class_ID ColorBlockMaterialClassId{0x37bf3f2f, 0x7034695c};
inline constexpr Class_ID NamedMapMaterialClassId{0x3f2c5faa, 0x750008bc};
inline constexpr Class_ID BitmapMapClassId{0x240, 0};

inline constexpr InterfaceId LayerManagerInterfaceId{0x77ff1709, 0x19186e96};

inline constexpr int MapParameterType = 15;
inline constexpr int PhotometricAssetType = 3;
inline constexpr int PluginConfigurationFolder = 9;
