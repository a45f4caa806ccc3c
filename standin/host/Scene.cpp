#include "host/Scene.h"

namespace standin {

ObjectState SceneNode::EvalWorldState(TimeValue t, bool evenIfHidden)
{
    Observe(__func__, name, t);
    return {hidden && !evenIfHidden ? nullptr : object.At(t).value.get()};
}

Matrix3 SceneNode::GetNodeTM(TimeValue t, Interval* valid)
{
    Observe(__func__, name, t);
    const auto& key = transform.At(t);
    if (valid)
        *valid &= key.valid;
    return key.value;
}

Matrix3 SceneNode::GetObjTMAfterWSM(TimeValue t)
{
    return Answer(offset * transform.At(t).value, __func__, name, t);
}

Scene::Scene(std::filesystem::path folder) : folder(std::move(folder)), nodes(1)
{
    Root().name = WIDE("Scene Root");
}

SceneNode& Scene::AddNode(SceneNode& parent, SceneLayer& layer)
{
    SceneNode& node = nodes.emplace_back();
    node.parent = &parent;
    node.layer = &layer;
    parent.children.push_back(&node);
    layer.nodes.push_back(&node);
    return node;
}

void Scene::RemoveLastNode()
{
    nodes.back().parent->children.pop_back();
    nodes.back().layer->nodes.pop_back();
    nodes.pop_back();
}

SceneNode* Scene::FindNode(WideView name)
{
    const auto found = std::find_if(nodes.begin() + 1, nodes.end(),
                                    [name](const SceneNode& node) { return node.name == name; });
    return found == nodes.end() ? nullptr : &*found;
}

} // namespace standin
