/*
 * Joins the host's two ways of calling the plug-in, menu actions and node events, in one object.
 * Each event handler passes its nodes to CollectChangedNodes, which adds them to changedNodes;
 * Export gives that set to the exporter and empties it after a finished run. So the set holds what
 * has changed since the last successful export, whichever action started it.
 */
#pragma once

#include "common/Failures.h"
#include "max/Events.h"
#include "max/Menus.h"
#include "max/Node.h"
#include "plugin/Actions.h"
#include "settings/Options.h"

#include <set>

// Runs the actions, and between them collects the nodes that Update has to send again.
class Callback final : public ActionCallback, public INodeEventCallback {
public:
    Callback(Interface* hostInterface, std::shared_ptr<Orv::Options> options);

    // Returns true even for an unknown id or a failed action.
    bool RunAction(int id) override;

    // The kind of event is not kept: a deleted or hidden node enters the set just like an added
    // one.
    void OnAdded(const NodeHandles& nodes) override { CollectChangedNodes(nodes); }
    void OnDeleted(const NodeHandles& nodes) override { CollectChangedNodes(nodes); }
    void OnLinkChanged(const NodeHandles& nodes) override { CollectChangedNodes(nodes); }
    void OnLayerChanged(const NodeHandles& nodes) override { CollectChangedNodes(nodes); }
    void OnGroupChanged(const NodeHandles& nodes) override { CollectChangedNodes(nodes); }
    void OnOtherHierarchyEvent(const NodeHandles& nodes) override { CollectChangedNodes(nodes); }
    void OnModelStructured(const NodeHandles& nodes) override { CollectChangedNodes(nodes); }
    void OnGeometryChanged(const NodeHandles& nodes) override { CollectChangedNodes(nodes); }
    void OnTopologyChanged(const NodeHandles& nodes) override { CollectChangedNodes(nodes); }
    void OnMappingChanged(const NodeHandles& nodes) override { CollectChangedNodes(nodes); }
    void OnOtherModelEvent(const NodeHandles& nodes) override { CollectChangedNodes(nodes); }
    void OnMaterialStructured(const NodeHandles& nodes) override { CollectChangedNodes(nodes); }
    void OnOtherMaterialEvent(const NodeHandles& nodes) override { CollectChangedNodes(nodes); }
    void OnControllerStructured(const NodeHandles& nodes) override { CollectChangedNodes(nodes); }
    void OnOtherControllerEvent(const NodeHandles& nodes) override { CollectChangedNodes(nodes); }
    void OnHideChanged(const NodeHandles& nodes) override { CollectChangedNodes(nodes); }

private:
    void CollectChangedNodes(const NodeHandles& nodes);
    void Export(const Action& action, Failures& failures);

    // A set, so a node that changes many times between exports is held once.
    std::set<INode*> changedNodes;
    Interface* hostInterface;
    // Shared with QVRExp, and passed to both the settings dialog and the exporter.
    std::shared_ptr<Orv::Options> options;
};
