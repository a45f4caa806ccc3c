#pragma once

#include "max/Interface.h"

struct ActionTable;

// A global utility plug-in: the host starts it once and stops it when it ends.
class GUP : public HostHeapObject {
public:
    virtual ~GUP() = default;

    virtual std::uint32_t StartPlugin() = 0; // 0 keeps the plug-in loaded
    virtual void StopPlugin() = 0;
    virtual void ReleaseUtility() = 0;

    static Interface* Max() { return GetCOREInterface(); }
};

class ClassDesc {
public:
    virtual ~ClassDesc() = default;

    virtual int IsListed() = 0;
    virtual GUP* CreateUtility(bool loading) = 0;
    virtual const WideChar* DisplayClassName() = 0;
    virtual FamilyId FamilyCode() = 0;
    virtual Class_ID PluginClassId() = 0;
    virtual const WideChar* CategoryName() = 0;
    virtual int ActionTableCount() = 0;
    virtual ActionTable* ActionTableAt(int index) = 0;
};
