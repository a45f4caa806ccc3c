#pragma once

#include "host/Scene.h"

// Both throw std::runtime_error with what is wrong, and where.
namespace standin {

std::unique_ptr<Scene> LoadScene(const std::filesystem::path& file);

// Relative paths in the text start from the folder.
std::unique_ptr<Scene> ParseScene(const std::string& text, const std::filesystem::path& folder);

} // namespace standin
