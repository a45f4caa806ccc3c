/*
 * Drives one export action, from counting the nodes to handing the scene to a running renderer or
 * to files. RunExport takes one of three roads: live, a single file, or a file for each frame.
 * They all meet in ExportThrough, which lends the scene API to the node writers through
 * objectLayer while a scene is written. The frame road repeats this with the host's time,
 * currentTime and the light converter renewed for each frame.
 */
#include "scene/SceneExporter.h"

#include "api/LightFileFactory.h"
#include "common/ScopeGuard.h"
#include "common/Units.h"
#include "link/LightLinkFactory.h"
#include "model/DefaultRTModule.h"
#include "scene/AnimationFiles.h"
#include "scene/Hair.h"
#include "scene/RenderScript.h"

namespace {

// The flags of the scene's outermost group. Only the renderer knows what they mean.
constexpr uint32_t FileSceneFlags = 0;
constexpr uint32_t RenderSceneFlags = 0x8400;
// RenderSceneFlags is this bit plus 0x0400, so a live update differs from a full live export by
// that one bit.
constexpr uint32_t UpdateSceneFlags = 0x8000;
// Combined with the flags of the chosen road: 0x8400 becomes 0x8401.
constexpr uint32_t LayeredSceneFlag = 1;

orv::DefaultRTModule ImportModule(bool adjustCamera, bool adjustEnvironment)
{
    constexpr int32_t ZAxis = 2;
    orv::DefaultRTModule options;
    options.set_import_mode(true);
    options.set_import_merge_groups(false);
    options.set_import_merge_objects(true);
    options.set_import_adjust_environment(adjustEnvironment);
    options.set_import_adjust_camera(adjustCamera);
    options.set_import_center_geometry(false);
    options.set_import_keep_original(true);
    options.set_import_up_vector(ZAxis);
    options.set_meter_scale(UnitsPerMeter());
    options.set_ext(false);
    return options;
}

std::string Writing(const std::string& path)
{
    return "Writing \"" + path + '"';
}

// std::exchange clears the option and gives its old value to the guard, which puts it back when it
// is destroyed. The caller has to keep the result in a variable, or the option is restored at
// once. The guard refers to the option itself, which must outlive it.
auto SwitchOffForNow(bool& option)
{
    return ScopeGuard([&option, before = std::exchange(option, false)] { option = before; });
}

} // namespace

SceneExporter::SceneExporter(Interface* hostInterface, INode* root, std::shared_ptr<Orv::Options> options,
                             std::set<INode*> changedNodes, Failures& failures)
    : hostInterface(hostInterface), root(root), currentTime(hostInterface->GetTime()),
      options(std::move(options)), changedNodes(std::move(changedNodes)), failures(failures)
{
    const Interval range = hostInterface->GetAnimRange();
    start = range.Start();
    end = range.End();
    ticksPerFrame = GetTicksPerFrame();
    // Reads the options member. The parameter of the same name hides it in this body, and has been
    // moved from by now.
    RenewLightConverter();
}

// The new converter takes the light options as they are at this moment and replaces the one
// before.
void SceneExporter::RenewLightConverter()
{
    lightConverter = std::make_unique<LightConverter>(
        LightOptions{options->PhotometricLights, options->SkyLights}, *hostInterface);
}

Outcome SceneExporter::RunExport(const std::string& path, bool update, bool file, bool animation)
{
    // Set before FindDetachedNodes runs, which looks at each frame when perFrameMode is on.
    perFrameMode = animation;
    updateMode = update;
    progressTotal = 0;
    // Layers place each node directly in the world, so only the tree walk has to know which nodes
    // are detached from their parents.
    if (options->Layers) {
        CountLayerNodes();
    } else {
        CountNodes(*root);
        FindDetachedNodes(*root);
    }

    if (!file)
        ExportLive();
    else if (animation)
        ExportFrameFiles(path);
    else
        ExportFile(path);

    // Asked before the cancel flag: an export that failed and was then cancelled counts as failed.
    if (failures.Any())
        return Outcome::Failed;
    return hostInterface->GetCancel() ? Outcome::Cancelled : Outcome::Done;
}

void SceneExporter::ExportLive()
{
    // Outside the try: an exception from the link library must be gone before that library is unloaded.
    orv::LightLinkFactory provider;
    try {
        // An update leaves the camera as it is, while the environment is adjusted both times.
        ExportThrough(provider, !updateMode, true, updateMode ? UpdateSceneFlags : RenderSceneFlags);
        // Inside the try, so that an error on closing is reported too.
        provider.close();
    } catch (...) {
        failures.Add("Could not connect to a existing Zephrel instance or launch a new.");
    }
}

void SceneExporter::ExportFile(const std::string& path)
{
    try {
        WriteSceneFile(path, true);
    } catch (...) {
        failures.AddCurrent(Writing(path));
    }
}

void SceneExporter::ExportFrameFiles(const std::string& path)
{
    const std::string baseName = AnimationBaseName(path);
    // Has its own try: without the script, the frame files are still written.
    try {
        WriteRenderScript(baseName, Frames().LastIndex());
    } catch (...) {
        failures.AddCurrent(Writing(RenderScriptName(baseName)));
    }

    // Each file holds the scene at one moment.
    const auto cameraAnimations = SwitchOffForNow(options->CameraAnimations);
    const auto transformAnimations = SwitchOffForNow(options->TransformAnimations);
    sceneCount = Frames().Count();
    for (const Frame frame : Frames()) {
        if (hostInterface->GetCancel())
            break;
        const std::string name = FrameFileName(baseName, frame.index);
        try {
            // The host's time, the converter and currentTime must all have moved to this frame
            // before its scene is written.
            hostInterface->SetTime(frame.time, true);
            RenewLightConverter();
            currentTime = frame.time;
            sceneIndex = frame.index;
            // Starts at this frame's share whatever the last frame counted: with 50 nodes to a
            // scene, frame 3 starts at 150.
            progressDone = sceneIndex * progressTotal;
            // Only the first frame's file adjusts the camera and the environment.
            WriteSceneFile(name, frame.index == 0);
        } catch (...) {
            failures.AddCurrent(Writing(name));
            // The first file that fails ends the series. Those already written stay.
            break;
        }
    }
}

void SceneExporter::WriteSceneFile(const std::string& path, bool adjustView)
{
    orv::LightFileFactory provider(path);
    ExportThrough(provider, adjustView, adjustView, FileSceneFlags);
    // What closing throws still reaches the caller, which reports it with the path.
    provider.close();
}

void SceneExporter::ExportThrough(orv::LightFactory& provider, bool adjustCamera, bool adjustEnvironment,
                                  uint32_t flags)
{
    orv::orvSceneapi_oo oo(provider);
    objectLayer = &oo;
    // The API object is a local, so the pointer to it must not outlast this call. Declared after
    // it, the guard runs first, also when an exception passes through.
    const ScopeGuard forget([this] { objectLayer = nullptr; });
    ExportScene(oo, adjustCamera, adjustEnvironment, flags);
}

void SceneExporter::ExportScene(orv::orvSceneapi_oo& oo, bool adjustCamera, bool adjustEnvironment,
                                uint32_t flags)
{
    const auto writeScene = [&] {
        orv::DefaultRTModule importModule = ImportModule(adjustCamera, adjustEnvironment);
        oo.write(importModule);
        ExportObjectGroup(flags);
    };
    // The whole scene is written inside the call, since the walk finds the hair as spline nodes
    // only while they exist.
    if (options->HairAndFur)
        WithHairAsSplines(writeScene);
    else
        writeScene();
}

void SceneExporter::ExportObjectGroup(uint32_t flags)
{
    objectLayer->begin_group("object");
    objectLayer->api()->flags(options->Layers ? flags | LayeredSceneFlag : flags);
    if (options->cameras)
        ExportCameras(*root);
    if (options->Layers)
        ExportLayers();
    else
        ExportNodeTree(*root, false);
    // Their parents' groups are closed by now, so no zero scale from above reaches them.
    if (!detachedNodes.empty())
        ExportDetachedNodes(*root);
    objectLayer->end_group();
}
