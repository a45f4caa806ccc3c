#pragma once

#include <cstdint>
#include <string>

// Writes the Python script with which the renderer imports and renders the frame files 1 to frameCount.
// Throws orv::FileError.
void WriteRenderScript(const std::string& baseName, int64_t frameCount);
