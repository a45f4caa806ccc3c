#pragma once

#include "host/Keyed.h"
#include "host/Materials.h"
#include "host/Objects.h"

#include <deque>

namespace standin {

struct SceneLayer final : Layer {
    const WideChar* LayerName() override { return Answer(name.c_str(), __func__); }
    std::unique_ptr<NodeTable> LayerNodes() override
    {
        return Answer(nodes.empty() ? nullptr : std::make_unique<NodeTable>(nodes), __func__);
    }

    WideString name;
    NodeTable nodes;
};

struct SceneNode final : INode {
    FamilyId SuperClassID() override { return Answer(family::Node, __func__); }
    const WideChar* GetName() override { return Answer(name.c_str(), __func__); }
    INode* GetParentNode() override { return Answer(parent, __func__); }
    int NumberOfChildren() override { return Answer(static_cast<int>(children.size()), __func__); }
    INode* GetChildNode(int index) override { return Answer(children.at(index), __func__); }
    bool IsNodeHidden(bool forRenderer) override { return Answer(hidden, __func__, forRenderer); }
    Mtl* GetMtl() override { return Answer(material, __func__); }
    std::uint32_t GetWireColor() override { return Answer(wireColor, __func__); }

    ObjectState EvalWorldState(TimeValue t, bool evenIfHidden) override;
    Matrix3 GetNodeTM(TimeValue t, Interval* valid) override;
    Matrix3 GetObjTMAfterWSM(TimeValue t) override;

    WideString name;
    Keyed<Matrix3> transform = Keyed<Matrix3>::Constant({});
    Matrix3 offset;
    Keyed<std::shared_ptr<Object>> object = Keyed<std::shared_ptr<Object>>::Constant(nullptr);
    Mtl* material = nullptr;
    std::uint32_t wireColor = 0x808080;
    bool hidden = false;
    std::shared_ptr<Shape> hair; // what the conversion script makes of the node's hair
    bool isHairSplines = false;

    SceneLayer* layer = nullptr;
    SceneNode* parent = nullptr;
    std::vector<SceneNode*> children;
};

// Its parts point at each other, so it stays where it was made.
struct Scene {
    explicit Scene(std::filesystem::path folder);
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    SceneNode& Root() { return nodes.front(); }
    // As the parent's last child and the layer's last node.
    SceneNode& AddNode(SceneNode& parent, SceneLayer& layer);
    void RemoveLastNode();
    SceneNode* FindNode(WideView name);

    std::filesystem::path folder;
    Interval range{0, 0};
    TimeValue time = 0;
    int ticksPerFrame = 160;
    int units = 0;
    std::vector<WideString> assetDirs;
    std::vector<SceneLayer> layers;
    std::map<std::string, SceneMaterial> materials;
    std::deque<SceneNode> nodes; // depth first
};

} // namespace standin
