#pragma once

#include "platform/Export.h"
#include "platform/WideText.h"

#include <algorithm>
#include <cstdint>
#include <limits>

#ifdef BUILDING_MAX_SDK
#define MAX_SDK_API PLATFORM_EXPORT
#else
#define MAX_SDK_API PLATFORM_IMPORT
#endif

using TimeValue = std::int32_t; // ticks

// Both ends belong to it.
class Interval {
public:
    constexpr Interval(TimeValue start, TimeValue end) : start(start), end(end) {}

    TimeValue Start() const { return start; }
    TimeValue End() const { return end; }

    Interval& operator&=(Interval other)
    {
        return *this = {std::max(start, other.start), std::min(end, other.end)};
    }

private:
    TimeValue start;
    TimeValue end;
};

inline constexpr Interval AllTime{std::numeric_limits<TimeValue>::min(),
                                  std::numeric_limits<TimeValue>::max()};
inline constexpr Interval NoTime{std::numeric_limits<TimeValue>::min(),
                                 std::numeric_limits<TimeValue>::min()};

using FamilyId = std::uint32_t;

struct Class_ID {
    std::uint32_t a, b;
    bool operator==(const Class_ID&) const = default;
};

// A base for what a plug-in hands to the host, which may free it.
class HostHeapObject {
public:
    MAX_SDK_API static void* operator new(std::size_t size);
    MAX_SDK_API static void operator delete(void* memory);
};

class WStr {
public:
    WStr() = default;
    WStr(const WideChar* text) : text(text ? text : WIDE("")) {}

    const WideChar* data() const { return text.c_str(); }
    // The host's narrow form. Ours is UTF-8.
    std::string ToCStr() const { return platform::ToUtf8(text); }
    MAX_SDK_API bool EndsWith(WideView ending, bool caseSensitive) const;

private:
    WideString text;
};
