#pragma once

#include "max/Animatable.h"

class Bitmap;

class Texmap : public ReferenceMaker {
public:
    virtual int GetMapChannel() = 0;
    virtual void GetUVTransform(Matrix3& transform) = 0;
    virtual void RenderBitmap(TimeValue t, Bitmap* target, float scale, bool filter) = 0;
};

class BitmapTex : public Texmap {
public:
    virtual Bitmap* GetBitmap(TimeValue t) = 0; // null unless it is loaded
    virtual const WideChar* GetMapName() = 0;
};

class ISubMap {
public:
    virtual ~ISubMap() = default;
    virtual WStr GetSubTexmapSlotName(int slot) = 0;
    virtual Texmap* GetSubTexmap(int slot) = 0;
    virtual bool SubTexmapOn(int slot) = 0;
};

class MtlBase : public ReferenceMaker, public ISubMap {
public:
    virtual const WideChar* GetName() = 0;
};

class Mtl : public MtlBase {
public:
    virtual int NumSubMtls() = 0;
    virtual Mtl* GetSubMtl(int index) = 0;

    virtual Color GetDiffuse(int subMaterial, bool backFace) = 0;
    virtual Color GetSpecular(int subMaterial, bool backFace) = 0;
    virtual float GetShininess(int subMaterial, bool backFace) = 0;
};

class StdMat2 : public Mtl {
public:
    using Mtl::GetDiffuse, Mtl::GetShininess, Mtl::GetSpecular;

    virtual Color GetDiffuse(TimeValue t) = 0;
    virtual Color GetSpecular(TimeValue t) = 0;
    virtual float GetShininess(TimeValue t) = 0;
    virtual bool MapEnabled(int slot) = 0;
};
