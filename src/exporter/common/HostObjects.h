#pragma once

#include "max/Node.h"
#include "max/Object.h"

// Null when the node evaluates to nothing.
inline Object* EvalObject(INode& node, TimeValue t)
{
    return node.EvalWorldState(t, true).object;
}

// Null also when the object is of another family.
inline Object* EvalObject(INode& node, TimeValue t, FamilyId family)
{
    Object* object = EvalObject(node, t);
    return object && object->SuperClassID() == family ? object : nullptr;
}

// Null when the object cannot be converted. `deleteIt` tells whether the result is ours to delete.
template <class Result>
Result* ConvertObject(Object& object, TimeValue t, Class_ID type, bool& deleteIt)
{
    Object* converted = object.CanConvertToType(type) ? object.ConvertToType(t, type) : nullptr;
    deleteIt = converted && converted != &object;
    return static_cast<Result*>(converted);
}

// For a ScopeGuard around the result of ConvertObject.
struct DeleteConvertedObject {
    bool deleteIt;
    Object* object;

    void operator()() const
    {
        if (deleteIt)
            object->DeleteMe();
    }
};
