#pragma once

#include <clocale>

// While it lives, the process writes numbers with a decimal comma.
struct CommaLocale {
    CommaLocale();
    ~CommaLocale() { std::setlocale(LC_NUMERIC, "C"); }

    static bool InForce() { return *std::localeconv()->decimal_point == ','; }
};
