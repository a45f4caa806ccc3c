#pragma once

#include "max/Animatable.h"

#include <memory>
#include <vector>

class Mtl;
class Object;

struct ObjectState {
    Object* object;
};

class INode : public ReferenceMaker {
public:
    virtual const WideChar* GetName() = 0;
    virtual INode* GetParentNode() = 0;
    virtual int NumberOfChildren() = 0;
    virtual INode* GetChildNode(int index) = 0;
    virtual bool IsNodeHidden(bool forRenderer) = 0;

    virtual ObjectState EvalWorldState(TimeValue t, bool evenIfHidden) = 0;
    // World matrices. `valid` is narrowed to the time over which the result holds.
    virtual Matrix3 GetNodeTM(TimeValue t, Interval* valid = nullptr) = 0;
    virtual Matrix3 GetObjTMAfterWSM(TimeValue t) = 0;

    virtual Mtl* GetMtl() = 0;
    virtual std::uint32_t GetWireColor() = 0; // red in the lowest byte
};

using NodeTable = std::vector<INode*>;

class Layer {
public:
    virtual ~Layer() = default;
    virtual const WideChar* LayerName() = 0;
    virtual std::unique_ptr<NodeTable> LayerNodes() = 0; // may be null
};
