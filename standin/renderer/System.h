#pragma once

#include <cstdint>
#include <filesystem>

// What the stand-ins need of the operating system beyond src/platform.
namespace standin {

// The folder of the program or library that this code is linked into.
std::filesystem::path OwnFolder();

std::uint32_t OwnProcessId();

// Has this process end when the one that started it does, even if that one is killed.
void EndWithParent();

// Makes a file that counts as held until this process ends, however it ends.
bool HoldFile(const std::filesystem::path& path);
bool IsHeld(const std::filesystem::path& path);

} // namespace standin
