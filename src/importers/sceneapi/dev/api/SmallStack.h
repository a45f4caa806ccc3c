#pragma once

#include <vector>

// Popping an empty stack gives T's initial value, so an end without its begin does no harm.
template <class T>
class SmallStack {
public:
    void push(T value) { entries.push_back(value); }

    T pop()
    {
        if (entries.empty())
            return T{};
        const T top = entries.back();
        entries.pop_back();
        return top;
    }

private:
    std::vector<T> entries;
};
