/*
 * Compiles the string table in and points the module handle at it when the library is loaded.
 */
#include "plugin/Strings.h"

namespace {

constexpr platform::StringResource Strings[] = {
#define STRING(id, text) {id, WIDE(text)},
#include "plugin/StringTable.inc"
};
constexpr std::span<const platform::StringResource> Module = Strings;

// What DllMain is on Windows.
[[gnu::constructor]] void OnLoad()
{
    moduleHandle = &Module;
}

} // namespace
