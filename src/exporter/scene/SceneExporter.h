#pragma once

#include "common/Failures.h"
#include "common/FrameRange.h"
#include "lights/LightConverter.h"
#include "settings/Options.h"

#include <set>

class GroupedMesh;
class TriObject;

enum class Outcome { Done, Cancelled, Failed };

// Runs one export action.
class SceneExporter {
public:
    SceneExporter(Interface* hostInterface, INode* root, std::shared_ptr<Orv::Options> options,
                  std::set<INode*> changedNodes, Failures& failures);

    // The path is UTF-8, and unused without `file`.
    Outcome RunExport(const std::string& path, bool update, bool file, bool animation);

private:
    // SceneExporter.cpp. The three roads catch what is thrown on them, and add it to `failures`.
    void ExportLive();
    void ExportFile(const std::string& path);
    void ExportFrameFiles(const std::string& path);
    void WriteSceneFile(const std::string& path, bool adjustView);
    void ExportThrough(orv::LightFactory& provider, bool adjustCamera, bool adjustEnvironment,
                       uint32_t flags);
    void ExportScene(orv::orvSceneapi_oo& oo, bool adjustCamera, bool adjustEnvironment, uint32_t flags);
    void ExportObjectGroup(uint32_t flags);
    void RenewLightConverter();

    // SceneWalk.cpp. A true result means that the node, or one below it, has content.
    void CountNodes(INode& node);
    void CountLayerNodes();
    void AdvanceProgress(INode& node);
    bool ExportNodeTree(INode& node, bool isChild);
    bool ExportNode(INode& node, bool childContent);
    void ExportDetachedNodes(INode& node);
    void ExportLayers();
    bool ExportLayerNode(INode& node);
    bool ExportContent(INode& node, Object& object);

    // Transforms.cpp
    enum class Space { Parent, World };
    std::vector<TimeValue> TimesWithoutInverse(INode& node) const;
    void FindDetachedNodes(INode& parent);
    void ExportTransform(INode& node, Space space, bool hasContent);

    // A file for each kind of node.
    void ExportCameras(INode& node);
    void ExportCamera(INode& node);
    bool ExportCurves(INode& node);
    bool ExportLight(INode& node);
    bool ExportDeformable(INode& node);
    bool ExportMesh(INode& node);
    void ExportMeshGroup(INode& node, GroupedMesh& mesh, uint32_t group);
    TriObject* EvalTriangleMesh(INode& node, TimeValue t, bool& deleteIt) const;

    FrameRange Frames() const { return {start, end, ticksPerFrame}; }
    bool SkippedByUpdate(INode& node) const { return updateMode && !changedNodes.contains(&node); }
    void AddToSceneBounds(INode& node, Object& object);

    Interface* hostInterface;
    INode* root;
    orv::orvSceneapi_oo* objectLayer = nullptr; // while a scene is being written
    int64_t progressTotal = 0;                  // the nodes of one scene
    int64_t progressDone = 0;
    int64_t sceneCount = 1;
    int64_t sceneIndex = 0;
    TimeValue start = 0;
    TimeValue end = 0;
    TimeValue currentTime;
    int32_t ticksPerFrame = 0;
    std::shared_ptr<Orv::Options> options;
    std::set<INode*> changedNodes;  // only compared: a node may have been deleted since
    std::set<INode*> detachedNodes; // the tree walk places these in the world, not in their parents
    Failures& failures;
    std::unique_ptr<LightConverter> lightConverter;
    Box3 sceneBounds;
    bool perFrameMode = false;
    bool updateMode = false;
};
