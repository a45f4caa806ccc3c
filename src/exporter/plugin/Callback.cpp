/*
 * Carries out a menu action from its id to the finished export, and gathers changed nodes in the
 * meantime. RunAction sends the settings id to the dialog and looks up the others in Actions;
 * Export asks for a file if the action needs one and runs a SceneExporter from the scene's root.
 * Problems collect in one Failures object, reported at the end.
 */
#include "plugin/Callback.h"

#include "common/HostIds.h"
#include "common/ScopeGuard.h"
#include "plugin/Strings.h"
#include "scene/SceneExporter.h"
#include "settings/SettingsDialog.h"

#include <optional>

namespace {

// In UTF-8, which the host's own narrow form is not.
std::optional<std::string> AskForFile(Interface& hostInterface)
{
    // Filters come in pairs: the text shown, then the pattern.
    FilterList filters;
    filters.Append(WIDE("Zephrel Qvr(*.qvr)"));
    filters.Append(WIDE("*.qvr"));
    WStr file, folder;
    if (!GetCOREInterface8()->ShowSaveDialog(hostInterface.GetMAXHWnd(), WIDE("Qvr Export"), file, folder,
                                             filters))
        return std::nullopt;
    return platform::ToUtf8(file.data());
}

uint32_t NoWork(void* /*argument*/)
{
    return 0;
}

} // namespace

Callback::Callback(Interface* hostInterface, std::shared_ptr<Orv::Options> options)
    : hostInterface(hostInterface), options(std::move(options))
{}

bool Callback::RunAction(int id)
{
    Failures failures;
    // An exception that reached the host would take the artist's unsaved work with it.
    try {
        if (id == SettingsAction)
            ShowSettingsDialog(*options, moduleHandle, failures);
        else if (const auto* action = std::ranges::find(Actions, id, &Action::id);
                 action != std::end(Actions))
            Export(*action, failures);
    } catch (...) {
        failures.AddCurrent("The action");
    }
    // Outside the try, so a caught exception is reported too. An unknown id does nothing and still
    // returns true.
    failures.Report(*hostInterface);
    return true;
}

void Callback::Export(const Action& action, Failures& failures)
{
    // Null means the dialog was cancelled; an action without a file gets an empty path and goes
    // on.
    const std::optional<std::string> path = action.file ? AskForFile(*hostInterface) : std::string();
    if (!path)
        return;

    SceneExporter exporter(hostInterface, hostInterface->GetRootNode(), options, changedNodes, failures);
    Outcome outcome = Outcome::Failed;
    {
        hostInterface->ProgressStart(WIDE("Export QVR File."), true, NoWork, nullptr);
        // Ends the progress display even if RunExport throws.
        const ScopeGuard endProgress([this] { hostInterface->ProgressEnd(); });
        outcome = exporter.RunExport(*path, action.update, action.file, action.animation);
    }
    // After a cancel or a failure, the next Update still owes the renderer these changes.
    if (outcome == Outcome::Done)
        changedNodes.clear();
}

void Callback::CollectChangedNodes(const NodeHandles& nodes)
{
    for (const AnimHandle handle : nodes) {
        // The handle may no longer lead to an object, and objects other than nodes are ignored.
        Animatable* object = Animatable::GetAnimByHandle(handle);
        if (object && object->SuperClassID() == NodeFamily)
            changedNodes.insert(static_cast<INode*>(object));
    }
}
