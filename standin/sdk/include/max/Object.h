#pragma once

#include "max/Animatable.h"

class INode;
class Viewport;

class Object : public ReferenceMaker {
public:
    virtual Interval ObjectValidity(TimeValue t) = 0;
    virtual bool IsDeformable() { return false; }
    virtual bool IsRenderable() { return false; }

    virtual bool CanConvertToType(Class_ID id) = 0;
    // A result other than this object is the caller's to delete, with DeleteMe.
    virtual Object* ConvertToType(TimeValue t, Class_ID id) = 0;

    virtual void GetLocalBoundBox(TimeValue t, INode* node, Viewport* viewport, Box3& box) = 0;
    virtual void GetWorldBoundBox(TimeValue t, INode* node, Viewport* viewport, Box3& box) = 0;
};

struct CameraState {
    int size = 0;
    float fov = 0; // radians
    float nearClip = 0;
    float farClip = 0;
    bool manualClip = false;
};

class CameraObject : public Object {
public:
    virtual void EvalCameraState(TimeValue t, Interval& valid, CameraState* state) = 0;
};

class GenLight : public Object {
public:
    virtual int Type() = 0;
    virtual float GetIntensity(TimeValue t, Interval& valid) = 0;
    virtual Point3 GetRGBColor(TimeValue t, Interval& valid) = 0;
};

// A photometric light.
class LightscapeLight : public GenLight {
public:
    virtual int DistributionCode() = 0;
    virtual float PowerInLumen(TimeValue t, Interval& valid) = 0;
    virtual float ColorTemperature(TimeValue t, Interval& valid) = 0;
    virtual float EmitterRadius(TimeValue t, Interval& valid) = 0;
    // Fills at most `room` points, and returns how many the emitter has.
    virtual int EmitterPoints(Point3* points, int room) = 0;
};
