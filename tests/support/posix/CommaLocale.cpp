#include "support/CommaLocale.h"

#include <gtest/gtest.h>

#include <cstdlib>

CommaLocale::CommaLocale()
{
    setenv("LOCPATH", LOCALES, 1);
    std::setlocale(LC_NUMERIC, "de_DE");
    EXPECT_TRUE(InForce());
}

// With LOCPATH set, glibc's setlocale leaks its copy of that path.
extern "C" [[gnu::visibility("default")]] const char* __lsan_default_suppressions()
{
    return "leak:__argz_add_sep\n";
}
