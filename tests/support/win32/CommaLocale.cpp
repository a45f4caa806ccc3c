#include "support/CommaLocale.h"

#include <gtest/gtest.h>

CommaLocale::CommaLocale()
{
    std::setlocale(LC_NUMERIC, "German");
    EXPECT_TRUE(InForce());
}
