#include "host/Qvrhost.h"

#include "host/CommandLine.h"
#include "host/LoadedPlugin.h"
#include "host/MainWindow.h"
#include "host/ProgressBar.h"
#include "host/reader/SceneReader.h"
#include "platform/Files.h"
#include "renderer/Installation.h"

#include <chrono>
#include <clocale>

namespace standin {
namespace {

enum ExitStatus { Success = 0, PluginShowedError = 1, BadInput = 2 };

// Names come from outside, and must not break the line.
void PrintLine(std::string text)
{
    std::ranges::replace_if(
        text, [](unsigned char c) { return c < ' '; }, ' ');
    std::fprintf(stderr, "%s\n", text.c_str());
    std::fflush(stderr);
}

void CheckTouchedNodes(const CommandLine& line, Scene& scene)
{
    for (const Step& step : line.steps) {
        if (const auto* touch = std::get_if<TouchStep>(&step); touch && !scene.FindNode(touch->node))
            throw std::runtime_error("touch: no node \"" + platform::ToUtf8(touch->node) + '"');
    }
}

void PrepareRenderer(const CommandLine& line, const Installation& renderer)
{
    const auto needsRenderer = [](const Step& step) {
        return std::holds_alternative<PickStep>(step) && std::get<PickStep>(step).needsRenderer;
    };
    if (!line.withRenderer)
        renderer.RemoveExecutable();
    else if (std::ranges::any_of(line.steps, needsRenderer))
        renderer.CopyBinaries();
}

struct StepRunner {
    void operator()(const TouchStep& step) const { host.Touch(*scene.FindNode(step.node)); }
    void operator()(const CancelStep& step) const { host.CancelAfter(step.updates); }

    void operator()(const PickStep& step) const
    {
        const auto start = std::chrono::steady_clock::now();
        if (!host.Pick(step.menuText, step.file))
            throw std::runtime_error(step.word + ": the plug-in's menu has no such action");
        const auto tenths = (std::chrono::steady_clock::now() - start) / std::chrono::microseconds(100);
        PrintLine(step.word + ": " + std::to_string(tenths / 10) + "." + std::to_string(tenths % 10) + " ms");
    }

    Host& host;
    Scene& scene;
};

ExitStatus Run(const CommandLine& line, bool onTerminal)
{
    const std::unique_ptr<Scene> scene = LoadScene(line.scene);
    CheckTouchedNodes(line, *scene);
    std::setlocale(LC_NUMERIC, ""); // a real host runs in its user's locale

    ExitStatus status = Success;
    ProgressBar bar;
    const auto window = MainWindow::Open([&](const Message& message) {
        bar.Show(std::nullopt);
        PrintLine(message.caption + ": " + message.text);
        if (message.isError)
            status = PluginShowedError;
    });

    const Installation renderer(line.home);
    PrepareRenderer(line, renderer);

    Host host(*scene, platform::PathText(absolute(line.home)), window->Handle());
    if (onTerminal)
        host.showProgress = [&bar](std::optional<int> percent) { bar.Show(percent); };
    const LoadedPlugin plugin(host, line.plugin);
    for (const Step& step : line.steps)
        std::visit(StepRunner{host, *scene}, step);
    return status;
}

} // namespace

int RunQvrhost(std::span<const WideString> arguments, bool onTerminal)
{
    try {
        return Run(ParseCommandLine(arguments), onTerminal);
    } catch (const std::exception& error) {
        // The text may quote a damaged file.
        PrintLine(platform::ToUtf8(platform::FromUtf8(error.what())));
        return BadInput;
    }
}

} // namespace standin
