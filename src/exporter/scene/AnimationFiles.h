#pragma once

#include <cstdint>
#include <string>

// The names of what Export Animation writes, all in UTF-8.

// The chosen path without the last four characters of its file name; a shorter name stays whole.
std::string AnimationBaseName(const std::string& path);

std::string FrameFileName(const std::string& baseName, int64_t frameIndex);
std::string RenderScriptName(const std::string& baseName);
