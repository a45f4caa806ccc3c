#pragma once

#include "max/Basics.h"

#include <vector>

namespace standin {

// A value that changes in steps. The keys' intervals follow each other and cover all time.
template <class T>
struct Keyed {
    struct Key {
        Interval valid;
        T value;
    };

    const Key& At(TimeValue t) const
    {
        return *std::ranges::partition_point(keys, [t](const Key& key) { return key.valid.End() < t; });
    }

    static Keyed Constant(T value)
    {
        Keyed keyed;
        keyed.keys.push_back({AllTime, std::move(value)});
        return keyed;
    }

    std::vector<Key> keys;
};

} // namespace standin
