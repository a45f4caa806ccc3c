/*
 * Loads and saves the switches as the texts "1" and "0", going through the table that ties each
 * member to its section, key and default.
 */
#include "settings/Options.h"

#include "common/HostIds.h"
#include "common/Names.h"
#include "settings/Profile.h"

namespace Orv {
namespace {

// The profile functions take no longer path, terminator included.
constexpr uint32_t BufferSize = 260;

const WideChar* TextOf(bool on)
{
    return on ? WIDE("1") : WIDE("0");
}

// A missing key gives the default. Any text other than "1", even "true", reads as off.
bool ReadSwitch(const Switch& entry, const WideString& path)
{
    WideChar text[BufferSize] = {};
    ReadProfile(entry.section, entry.key, TextOf(entry.byDefault), text, BufferSize, path.c_str());
    return WideView(text) == TextOf(true);
}

} // namespace

Options::Options(Interface* hostInterface) : HostInterface(hostInterface)
{
    LoadOptions();
}

WideString Options::SettingsPath() const
{
    return PathInFolder(HostInterface->GetDir(PluginConfigurationFolder), WIDE("zephrelexport7.ini"));
}

void Options::LoadOptions()
{
    const WideString path = SettingsPath();
    // A path of 259 characters still fits with its terminator. From 260 on, the file is not read.
    for (const Switch& entry : Switches)
        this->*entry.value = path.size() < BufferSize ? ReadSwitch(entry, path) : entry.byDefault;
}

bool Options::SaveOptions() const
{
    const WideString path = SettingsPath();
    if (path.size() >= BufferSize)
        return false;
    bool saved = true;
    // The write stands to the left of the &&, so one failure does not keep the later switches from
    // being written.
    for (const Switch& entry : Switches)
        saved = WriteProfile(entry.section, entry.key, TextOf(this->*entry.value), path.c_str()) && saved;
    return saved;
}

} // namespace Orv
