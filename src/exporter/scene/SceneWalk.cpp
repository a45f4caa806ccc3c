/*
 * Walks the nodes down the tree or layer by layer, and writes their content and transforms into
 * nested groups. The tree walk handles children before the node itself, because content anywhere
 * below decides whether the node's transform may get animation keys. It leaves out detached nodes,
 * which a second pass writes with their place in the world. Both walks advance the progress and
 * choose the writer by the object's family in ExportContent.
 */
#include "scene/SceneExporter.h"

#include "common/HostIds.h"
#include "common/HostObjects.h"
#include "common/Names.h"

namespace {

constexpr uint32_t LayerGroupFlag = 1;

LayerManager& HostLayers()
{
    return static_cast<LayerManager&>(*GetCOREInterface(LayerManagerInterfaceId));
}

// A layer without a node table counts as empty, so callers can loop over the result unchecked.
NodeTable NodesOf(Layer& layer)
{
    const std::unique_ptr<NodeTable> nodes = layer.LayerNodes();
    return nodes ? std::move(*nodes) : NodeTable();
}

// The flags go to the group just begun, and the caller has to end it.
void BeginLayerGroup(orv::orvSceneapi_oo& oo, const WideChar* name)
{
    oo.begin_group(ToNarrowName(name));
    oo.api()->flags(LayerGroupFlag);
}

} // namespace

// Counts the root and hidden nodes too, as ExportNodeTree advances the progress for them as well.
void SceneExporter::CountNodes(INode& node)
{
    ++progressTotal;
    for (int i = 0; i < node.NumberOfChildren(); ++i)
        CountNodes(*node.GetChildNode(i));
}

void SceneExporter::CountLayerNodes()
{
    LayerManager& layers = HostLayers();
    for (int i = 0; i < layers.LayerCount(); ++i)
        progressTotal += std::ssize(NodesOf(*layers.LayerAt(i)));
}

void SceneExporter::AdvanceProgress(INode& node)
{
    // Hair splines are made after the count, and must not eat into the next frame's share.
    progressDone = std::min(progressDone + 1, (sceneIndex + 1) * progressTotal);
    // In the second of two scenes with 50 nodes each, 75 nodes done give 75 percent. The lower
    // limit of 1 prevents a division by zero when the layers hold no nodes.
    const float share = static_cast<float>(progressDone) /
                        static_cast<float>(std::max<int64_t>(1, sceneCount * progressTotal));
    hostInterface->ProgressUpdate(static_cast<int>(share * 100), false, node.GetName());
}

// The root passes false for isChild and writes straight into the group its caller has open. A
// cancel ends the loop over the children, but the group is still closed.
bool SceneExporter::ExportNodeTree(INode& node, bool isChild)
{
    if (isChild)
        objectLayer->begin_group(ToNarrowName(node.GetName()));
    AdvanceProgress(node);

    bool childContent = false;
    for (int i = 0; i < node.NumberOfChildren() && !hostInterface->GetCancel(); ++i) {
        // The call stands to the left of the ||, so it runs even if an earlier child had content.
        // The other way round, the remaining siblings would be skipped.
        if (INode* child = node.GetChildNode(i); !detachedNodes.contains(child))
            childContent = ExportNodeTree(*child, true) || childContent;
    }
    const bool content = ExportNode(node, childContent);

    if (isChild)
        objectLayer->end_group();
    return content;
}

bool SceneExporter::ExportNode(INode& node, bool childContent)
{
    bool content = childContent;
    // A hidden node still places its children.
    if (!node.IsNodeHidden(true)) {
        Object* object = EvalObject(node, 0);
        if (!object)
            return childContent;
        content = ExportContent(node, *object) || childContent;
    }
    // Only a detached node is placed in the world. The others are placed relative to their parent,
    // whose group encloses theirs.
    ExportTransform(node, detachedNodes.contains(&node) ? Space::World : Space::Parent, content);
    return content;
}

// Goes on below a detached node, because ExportNodeTree leaves out detached nodes further down. If
// A and its child B are both detached, A is written without B, and B then gets a group of its own.
void SceneExporter::ExportDetachedNodes(INode& node)
{
    if (detachedNodes.contains(&node))
        ExportNodeTree(node, true);
    for (int i = 0; i < node.NumberOfChildren() && !hostInterface->GetCancel(); ++i)
        ExportDetachedNodes(*node.GetChildNode(i));
}

// The groups are only two deep, layer and node. A node's children appear in their own layers,
// which is why the transforms are in world space.
void SceneExporter::ExportLayers()
{
    LayerManager& layers = HostLayers();
    for (int i = 0; i < layers.LayerCount(); ++i) {
        Layer& layer = *layers.LayerAt(i);
        BeginLayerGroup(*objectLayer, layer.LayerName());
        for (INode* node : NodesOf(layer)) {
            AdvanceProgress(*node);
            BeginLayerGroup(*objectLayer, node->GetName());
            ExportLayerNode(*node);
            objectLayer->end_group();
        }
        objectLayer->end_group();
    }
}

// Unlike in the tree, a hidden node needs no transform here, since its group holds no children.
bool SceneExporter::ExportLayerNode(INode& node)
{
    Object* object = node.IsNodeHidden(true) ? nullptr : EvalObject(node, 0);
    if (!object)
        return false;
    const bool content = ExportContent(node, *object);
    ExportTransform(node, Space::World, content);
    return content;
}

bool SceneExporter::ExportContent(INode& node, Object& object)
{
    switch (object.SuperClassID()) {
    case GeometryFamily: {
        // The host counts the target of a camera or light as geometry, but there is nothing in it
        // to render.
        if (object.ClassID() == TargetObjectClassId)
            return false;
        const bool changes = Frames().Outlasts(object.ObjectValidity(start));
        // A frame file holds a single moment, and an object that stays valid over the whole range
        // has one shape, so both get a plain mesh.
        const bool deforms = !perFrameMode && options->Deformable && object.IsDeformable() && changes;
        return deforms ? ExportDeformable(node) : ExportMesh(node);
    }
    case LightFamily:
        return ExportLight(node);
    case ShapeFamily:
        return ExportCurves(node);
    // Such a node can still place its children, and its transform gets keys if one of them has
    // content.
    default:
        return false;
    }
}

void SceneExporter::AddToSceneBounds(INode& node, Object& object)
{
    Box3 box;
    object.GetWorldBoundBox(currentTime, &node, hostInterface->ViewportOf(nullptr), box);
    sceneBounds += box;
}
