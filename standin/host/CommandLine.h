/*
 * Holds a parsed run as plain data: what to load, and the steps in the order they were given.
 */
#pragma once

#include "platform/WideText.h"

#include <filesystem>
#include <optional>
#include <variant>
#include <vector>

namespace standin {

struct PickStep {
    std::string word;
    WideView menuText;
    // Empty for steps whose table entry takes no file.
    std::optional<WideString> file;
    bool needsRenderer;
};

struct TouchStep {
    WideString node;
};

struct CancelStep {
    // Zero or more; the parser refuses negative counts.
    int updates;
};

using Step = std::variant<PickStep, TouchStep, CancelStep>;

struct CommandLine {
    std::filesystem::path plugin;
    std::filesystem::path home = "qvrhost-home";
    bool withRenderer = true;
    std::filesystem::path scene;
    // Holds at least one step once ParseCommandLine has returned.
    std::vector<Step> steps;
};

// Throws std::runtime_error. The program's own name is not among the arguments.
CommandLine ParseCommandLine(std::span<const WideString> arguments);

} // namespace standin
