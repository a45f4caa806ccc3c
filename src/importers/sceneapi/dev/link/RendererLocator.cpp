/*
 * Finds an installed renderer through the registry and reads its folders, executable and live link
 * ports from the key it finds. The registry lookups go through open_renderer_key, which searches
 * the current user's root and then the machine's. In each root find_in_root prefers the active
 * path, then the version value, then a downward scan. parse_running_list stands apart: it reads
 * the tagged text of the link library and needs no registry.
 */
#include "link/RendererLocator.h"

#include "link/utilities.h"
#include "platform/Process.h"
#include "platform/Registry.h"

#include <iostream>

using platform::OpenRegistryKey;
using platform::RegistryKey;
using platform::RegistryRoot;

namespace orv {
namespace {

// Ends in a backslash so that a key's name can be appended.
constexpr const WideChar* RegistryKeyPrefix = WIDE("SOFTWARE\\Orvane\\");

// A value that is larger than its buffer, in bytes, counts as missing.
constexpr size_t SearchBuffer = 2048;
constexpr size_t PathBuffer = 520;
constexpr size_t PortBuffer = 512;

struct InstallKey {
    std::unique_ptr<RegistryKey> key; // null: not found
    int32_t version = 0;

    bool lies_in(int32_t min, int32_t max) const { return key && version >= min && version <= max; }
};

std::optional<WideString> read_text(const RegistryKey* key, const WideChar* name, size_t buffer_size)
{
    const auto value = key ? key->Read(name, buffer_size) : std::nullopt;
    if (!value)
        return std::nullopt;
    return value->Text();
}

std::optional<int32_t> read_dword_port(const RegistryKey& key, const WideChar* name)
{
    int32_t port = 0;
    const auto value = key.Read(name, sizeof port);
    // A port stored as text fails here, and read_live_link_ports then turns to read_text_port. The
    // size check also keeps the copy below within the data.
    if (!value || value->type != platform::RegistryType::Dword || value->bytes.size() != sizeof port)
        return std::nullopt;
    std::memcpy(&port, value->bytes.data(), sizeof port);
    return port;
}

std::optional<int32_t> read_text_port(const RegistryKey& key, const WideChar* name)
{
    const auto text = read_text(&key, name, PortBuffer);
    if (!text)
        return std::nullopt;
    return to_int(*text);
}

// An uninstalled renderer may leave its key behind, so only one whose executable exists counts.
std::unique_ptr<RegistryKey> open_install_key(RegistryRoot root, const WideString& name)
{
    auto key = OpenRegistryKey(root, RegistryKeyPrefix + name);
    const auto executable = read_text(key.get(), WIDE("BinName"), SearchBuffer);
    if (!executable || !file_exists(*executable))
        return nullptr;
    return key;
}

InstallKey open_version(RegistryRoot root, int32_t version)
{
    // Version 12 opens the key "Zephrel 12". The version is kept even when the key is null, so
    // callers must test the key too.
    return {open_install_key(root, WIDE("Zephrel ") + int_to_wstring(version)), version};
}

InstallKey find_by_active_path(RegistryRoot root)
{
    const auto prefix = OpenRegistryKey(root, RegistryKeyPrefix);
    const auto path = read_text(prefix.get(), WIDE("ZephrelActivePath"), SearchBuffer);
    return path ? open_version(root, version_from_path(*path)) : InstallKey{};
}

InstallKey find_by_version_value(RegistryRoot root)
{
    const auto prefix = OpenRegistryKey(root, RegistryKeyPrefix);
    const auto name = read_text(prefix.get(), WIDE("ZephrelVersion"), SearchBuffer);
    if (!name)
        return {};
    const size_t blank = name->find(' ');
    // The value is both the key's name and the source of the version: "Zephrel 12" opens that key
    // and gives 12. Without a blank the whole value is parsed.
    InstallKey found{open_install_key(root, *name),
                     to_int(blank == WideString::npos ? *name : name->substr(blank + 1))};
    // Text without a number parses as 0 and is dropped here.
    return found.version >= 1 ? std::move(found) : InstallKey{};
}

InstallKey find_by_scan(RegistryRoot root, int32_t min, int32_t max)
{
    const auto prefix = OpenRegistryKey(root, RegistryKeyPrefix);
    // Counts down so that the newest install wins: with 9 and 12 installed and a range of 5 to 20,
    // it stops at 12.
    for (int32_t version = max; prefix && version >= min; --version) {
        if (InstallKey found = open_version(root, version); found.key)
            return found;
    }
    return {};
}

InstallKey find_in_root(RegistryRoot root, int32_t min, int32_t max)
{
    // The order is the preference, so an active install beats a newer one. With 9 active, 12
    // installed and a range of 7 to 20, the result is 9; with a range of 10 to 20 the active one
    // is passed over.
    InstallKey searches[] = {find_by_active_path(root), find_by_version_value(root),
                             find_by_scan(root, min, max)};
    for (InstallKey& found : searches) {
        if (found.lies_in(min, max))
            return std::move(found);
    }
    return {};
}

InstallKey open_renderer_key(int32_t min, int32_t max)
{
    InstallKey best;
    for (const RegistryRoot root : {RegistryRoot::CurrentUser, RegistryRoot::LocalMachine}) {
        // Only a greater version replaces the first find, so on a tie the current user's key
        // stays.
        if (InstallKey found = find_in_root(root, min, max); found.version > best.version)
            best = std::move(found);
    }
    return best;
}

// Finds the next element at or after `position`, and moves that to the start of the element's text.
std::optional<std::string_view> next_element(std::string_view list, size_t& position, std::string_view open,
                                             std::string_view close, size_t shortest)
{
    const size_t tag = list.find(open, position);
    if (tag == std::string_view::npos)
        return std::nullopt;
    position = tag + open.size();
    // Starting `shortest` characters in passes over the closing tag of an element with less text.
    // With 1, an empty element runs on to a later closing tag or counts as missing; with 0, it
    // gives empty text.
    const size_t end = list.find(close, position + shortest);
    if (end == std::string_view::npos)
        return std::nullopt;
    return list.substr(position, end - position);
}

} // namespace

int32_t version_from_path(WideView path)
{
    const size_t letter = path.find_last_of(WIDE("Zephrel"));
    size_t separator = path.rfind('/');
    if (separator == WideView::npos)
        separator = path.rfind('\\');
    // A separator right behind the letter means that the folder's name has no number.
    if (letter == WideView::npos || separator == WideView::npos || separator == letter + 1)
        return -1;
    return to_int(path.substr(letter + 1)); // the number ends at the separator by itself
}

WideString RendererLocator::bin_folder(int32_t min, int32_t max, int32_t& version)
{
    const InstallKey install = open_renderer_key(min, max);
    // Otherwise the caller's value stays as it was.
    if (install.key)
        version = install.version;
    return read_text(install.key.get(), WIDE("BinFolder"), PathBuffer).value_or(WideString());
}

WideString RendererLocator::bin_name(int32_t min, int32_t max)
{
    const InstallKey install = open_renderer_key(min, max);
    return read_text(install.key.get(), WIDE("BinName"), PathBuffer).value_or(WideString());
}

WideString RendererLocator::resource_folder(int32_t min, int32_t max)
{
    const InstallKey install = open_renderer_key(min, max);
    const auto folder = read_text(install.key.get(), WIDE("ResourceFolder"), PathBuffer);
    // Reports only an install that lacks the value; finding no install at all stays silent.
    if (install.key && !folder)
        std::cout << "Could not find Zephrel resource folder\n" << std::flush;
    return folder.value_or(WideString());
}

PortReadResult RendererLocator::read_live_link_ports(int32_t min, int32_t max, int32_t& port,
                                                     int32_t& max_port)
{
    const InstallKey install = open_renderer_key(min, max);
    if (!install.key)
        return renderer_key_missing;

    // The second value is read the way that worked for the first.
    for (const auto read : {read_dword_port, read_text_port}) {
        // The first port settles the format: a dword LiveLinkPort beside a text LiveLinkMaxPort
        // gives max_port_missing.
        if (const auto first = read(*install.key, WIDE("LiveLinkPort"))) {
            port = *first;
            const auto second = read(*install.key, WIDE("LiveLinkMaxPort"));
            max_port = second.value_or(max_port);
            return second ? ports_found : max_port_missing;
        }
    }
    return port_missing;
}

running_ports RendererLocator::parse_running_list(std::string_view list, int32_t min_major)
{
    constexpr std::string_view instance = "<zephrel_instance>";
    running_ports ports;
    // next_element moves `at` forward, so the search resumes behind the last element read. The
    // version must therefore come before the port within an instance. With min_major 7, an
    // instance of version 12 on port 4000 adds 4000, and one of version 6 is skipped.
    for (size_t at = list.find(instance); at != std::string_view::npos; at = list.find(instance, at + 1)) {
        const auto major = next_element(list, at, "<version_major>", "</version_major>", 1);
        // A list that is cut short ends the loop, but the ports found so far are kept.
        if (!major)
            break;
        if (to_int(*major) < min_major)
            continue;
        const auto port = next_element(list, at, "<livelink_port>", "</livelink_port>", 0);
        if (!port)
            break;
        // An instance with an empty port element is running but offers nothing to connect to.
        if (!port->empty())
            ports.insert(to_int(*port));
    }
    return ports;
}

bool RendererLocator::launch_renderer(int32_t min, int32_t max)
{
    const WideString path = bin_name(min, max);
    // True means only that the process started; its port may open later, which is why
    // LightLinkFactory polls.
    return !path.empty() && platform::StartProcess(path);
}

} // namespace orv
