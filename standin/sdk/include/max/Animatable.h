#pragma once

#include "max/Basics.h"
#include "max/Math.h"

class ICustAttribContainer;
class IParamBlock2;
class Texmap;

using AnimHandle = std::uintptr_t;

class Animatable {
public:
    virtual ~Animatable() = default;

    // Null once the object is gone.
    MAX_SDK_API static Animatable* GetAnimByHandle(AnimHandle handle);

    virtual FamilyId SuperClassID() = 0;
    virtual Class_ID ClassID() { return {0, 0}; }
    virtual bool IsSubClassOf(Class_ID id) { return id == ClassID(); }
    virtual IParamBlock2* GetParamBlock(int /*index*/) { return nullptr; }
    virtual IParamBlock2* GetParamBlockByID(int /*id*/) { return nullptr; }
    virtual ICustAttribContainer* GetCustAttribContainer() { return nullptr; }
};

class ReferenceMaker : public Animatable {
public:
    virtual int NumRefs() { return 0; }
    virtual ReferenceMaker* GetReference(int /*index*/) { return nullptr; }
    virtual void DeleteMe() { delete this; }
};

using ParamID = int;

struct ParamDef {
    const WideChar* int_name;
    int type;
};

class IParamBlock2 : public ReferenceMaker {
public:
    virtual int NumParams() = 0;
    virtual ParamID IndextoID(int index) = 0;
    virtual ParamDef GetParamDef(ParamID id) = 0;
    virtual WStr GetLocalName(ParamID id, int tabIndex) = 0;
    virtual int GetParameterType(ParamID id) = 0;

    virtual float GetFloat(ParamID id, TimeValue t, int tabIndex) = 0;
    virtual int GetInt(ParamID id, TimeValue t, int tabIndex) = 0;
    virtual Color GetColor(ParamID id, TimeValue t, int tabIndex) = 0;
    virtual Texmap* GetTexmap(ParamID id, TimeValue t, int tabIndex) = 0;
    virtual const WideChar* GetStr(ParamID id, TimeValue t, int tabIndex) = 0;

    // These leave the value alone when the block has none to give.
    virtual bool GetValue(ParamID id, TimeValue t, float& value, Interval& valid, int tabIndex) = 0;
    virtual bool GetValue(ParamID id, TimeValue t, Point3& value, Interval& valid, int tabIndex) = 0;
    virtual bool GetValue(ParamID id, TimeValue t, Texmap*& value, Interval& valid, int tabIndex) = 0;
};

class CustAttrib : public ReferenceMaker {
public:
    virtual const WideChar* GetName() = 0;
};

class ICustAttribContainer {
public:
    virtual ~ICustAttribContainer() = default;
    virtual int GetNumCustAttribs() = 0;
    virtual CustAttrib* GetCustAttrib(int index) = 0;
};
