/*
 * Drives the plug-in on an in-memory host and hands back what it wrote, sent or called.
 * StartPlugin must come before Export or Send.
 */
#include "exporter/Session.h"

#include "common/ScopeGuard.h"
#include "host/reader/SceneReader.h"
#include "renderer/System.h"

using namespace standin;

// Members are initialised in the order of their declaration, which matters here: the scene needs
// the scratch folder, and the host needs the scene and the window.
Session::Session(const std::string& sceneText)
    : scene(sceneText.empty() ? LoadScene(EXAMPLE_SCENE) : ParseScene(sceneText, scratch.Path(""))),
      window(MainWindow::Open([this](const Message& message) { messages.push_back(message); })),
      renderer(scratch.Path("")), host(*scene, scratch.Wide("."), window->Handle())
{}

void Session::StartPlugin(int year)
{
    // emplace destroys a loaded plug-in before it loads the next.
    plugin.emplace(host, OwnFolder() / ("QVRExpR" + std::to_string(year) + ".dle"));
}

std::string Session::Export()
{
    // Emptied first, so a failed export can't return an earlier one's text.
    scratch.Write("out.qvr", "");
    EXPECT_TRUE(host.Pick(WIDE("Export"), scratch.Wide("out.qvr")));
    return scratch.Read("out.qvr");
}

std::string Session::Send(WideView action)
{
    // A library that a test has put there is left alone.
    if (!exists(renderer.folder.Binaries() / "orvzephrellive6_64.so"))
        renderer.CopyBinaries();
    char name[40];
    // Counting from 0001, the number advances only when a scene has arrived.
    std::snprintf(name, sizeof name, "zephrel/received/%04d.qvr", scenesReceived + 1);
    EXPECT_TRUE(host.Pick(action));
    if (!scratch.Has(name))
        return "";
    ++scenesReceived;
    return scratch.Read(name);
}

void Observing(const std::function<void(const std::string&)>& observer, const std::function<void()>& work)
{
    callObserver = observer;
    const ScopeGuard stop([] { callObserver = nullptr; });
    work();
}

Calls CallsDuring(const std::function<void()>& work, const Calls& prefixes)
{
    Calls calls;
    const auto record = [&](const std::string& call) {
        // The default prefix is empty and so matches every call.
        if (std::ranges::any_of(prefixes,
                                [&](const std::string& prefix) { return call.starts_with(prefix); }))
            calls.push_back(call);
    };
    Observing(record, work);
    return calls;
}

void standin::PrintTo(const Message& message, std::ostream* out)
{
    *out << message.caption << ": " << message.text << (message.isError ? "" : " (no error icon)");
}
