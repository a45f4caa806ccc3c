#pragma once

#include "max/Basics.h"

// The renderer gets every frame as this long, whatever the scene's frame rate.
inline constexpr int32_t FrameMilliseconds = 33;

struct Frame {
    int64_t index;
    TimeValue time;

    int32_t Timestamp() const { return static_cast<int32_t>(index * FrameMilliseconds); }
};

// The frames of the animation range, for a range-based loop. It counts in 64 bits, because a range may
// span, or end at, the limits of host time.
class FrameRange {
public:
    FrameRange(TimeValue start, TimeValue end, int32_t ticksPerFrame)
        : first(start), last(end), ticksPerFrame(ticksPerFrame)
    {}

    // May be negative for a range that ends before it starts.
    int64_t LastIndex() const { return (last - first) / ticksPerFrame; }
    int64_t Count() const { return last < first ? 0 : LastIndex() + 1; }

    float DurationInSeconds() const
    {
        const float frames = static_cast<float>(last - first) / static_cast<float>(ticksPerFrame) + 1;
        return frames * FrameMilliseconds * 0.001f;
    }

    // Whether something with this validity changes within the range.
    bool Outlasts(Interval valid) const { return valid.Start() > first || valid.End() < last; }

    struct Iterator {
        const FrameRange* range;
        int64_t index;

        Frame operator*() const
        {
            return {index, static_cast<TimeValue>(range->first + index * range->ticksPerFrame)};
        }
        void operator++() { ++index; }
        bool operator==(const Iterator&) const = default;
    };
    Iterator begin() const { return {this, 0}; }
    Iterator end() const { return {this, Count()}; }

private:
    int64_t first;
    int64_t last;
    int64_t ticksPerFrame;
};
