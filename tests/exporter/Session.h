#pragma once

#include "host/LoadedPlugin.h"
#include "host/MainWindow.h"
#include "renderer/Installation.h"
#include "support/Scratch.h"

#include <gmock/gmock.h>

using Calls = std::vector<std::string>;

inline const std::string TriangleJson =
    R"({"type": "mesh", "vertices": [0,0,0, 1,0,0, 0,1,0], "faces": [0,1,2]})";

inline const standin::Message NoRenderer = {
    "Error", "Could not connect to a existing Zephrel instance or launch a new.", true};

// The in-memory host on a scratch machine.
struct Session {
    // The example scene, unless one is given.
    explicit Session(const std::string& sceneText = "");

    // Also restarts it, which makes it read the settings file and forget what it has rendered.
    void StartPlugin(int year = 2019);
    void WriteSettings(const std::string& text) const { scratch.Write("zephrelexport7.ini", text); }

    // Returns the file's content.
    std::string Export();
    void ExportAnimation() { host.Pick(WIDE("Export Animation "), scratch.Wide("shot.qvr")); }
    // Picks Render or Update, and returns what the renderer received, if anything.
    std::string Send(WideView action);

    const Scratch scratch;
    const std::unique_ptr<standin::Scene> scene;
    std::vector<standin::Message> messages;
    const std::unique_ptr<standin::MainWindow> window;
    standin::Installation renderer;
    standin::Host host;
    std::optional<standin::LoadedPlugin> plugin;
    int scenesReceived = 0;
};

// Runs the work with an observer on the host's calls.
void Observing(const std::function<void(const std::string&)>& observer, const std::function<void()>& work);

// The host's calls during the work: all, or those that start with one of the prefixes.
Calls CallsDuring(const std::function<void()>& work, const Calls& prefixes = {""});

namespace standin {
void PrintTo(const Message& message, std::ostream* out);
}
