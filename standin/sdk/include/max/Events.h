#pragma once

#include "max/Animatable.h"

#include <vector>

using NodeHandles = std::vector<AnimHandle>;

class INodeEventCallback {
public:
    virtual ~INodeEventCallback() = default;

    virtual void OnAdded(const NodeHandles& /*nodes*/) {}
    virtual void OnDeleted(const NodeHandles& /*nodes*/) {}
    virtual void OnLinkChanged(const NodeHandles& /*nodes*/) {}
    virtual void OnLayerChanged(const NodeHandles& /*nodes*/) {}
    virtual void OnGroupChanged(const NodeHandles& /*nodes*/) {}
    virtual void OnOtherHierarchyEvent(const NodeHandles& /*nodes*/) {}
    virtual void OnModelStructured(const NodeHandles& /*nodes*/) {}
    virtual void OnGeometryChanged(const NodeHandles& /*nodes*/) {}
    virtual void OnTopologyChanged(const NodeHandles& /*nodes*/) {}
    virtual void OnMappingChanged(const NodeHandles& /*nodes*/) {}
    virtual void OnExtensionChannelChanged(const NodeHandles& /*nodes*/) {}
    virtual void OnOtherModelEvent(const NodeHandles& /*nodes*/) {}
    virtual void OnMaterialStructured(const NodeHandles& /*nodes*/) {}
    virtual void OnOtherMaterialEvent(const NodeHandles& /*nodes*/) {}
    virtual void OnControllerStructured(const NodeHandles& /*nodes*/) {}
    virtual void OnOtherControllerEvent(const NodeHandles& /*nodes*/) {}
    virtual void OnNameChanged(const NodeHandles& /*nodes*/) {}
    virtual void OnWireColorChanged(const NodeHandles& /*nodes*/) {}
    virtual void OnRenderPropertiesChanged(const NodeHandles& /*nodes*/) {}
    virtual void OnDisplayPropertiesChanged(const NodeHandles& /*nodes*/) {}
    virtual void OnUserPropertiesChanged(const NodeHandles& /*nodes*/) {}
    virtual void OnOtherPropertyEvent(const NodeHandles& /*nodes*/) {}
    virtual void OnSubobjectSelectionChanged(const NodeHandles& /*nodes*/) {}
    virtual void OnSelectionChanged(const NodeHandles& /*nodes*/) {}
    virtual void OnHideChanged(const NodeHandles& /*nodes*/) {}
    virtual void OnFreezeChanged(const NodeHandles& /*nodes*/) {}
    virtual void OnOtherDisplayEvent(const NodeHandles& /*nodes*/) {}
    virtual void OnBatchBegin() {}
    virtual void OnBatchEnd() {}
    virtual bool WantsVerboseDeletion() { return false; }
};

class SceneEventManager {
public:
    virtual ~SceneEventManager() = default;
    // Returns a key for the registration. With the three zeros, events are neither polled nor held back.
    virtual std::uint32_t AddNodeEventCallback(INodeEventCallback* callback, int, int, int) = 0;
};

MAX_SDK_API SceneEventManager* GetISceneEventManager();

struct NotifyInfo;
using NotifyFunction = void (*)(void* parameter, NotifyInfo* info);

MAX_SDK_API void RegisterNotification(NotifyFunction function, void* parameter, int code);
MAX_SDK_API void UnRegisterNotification(NotifyFunction function, void* parameter, int code);
