#include "renderer/PrivateRegistry.h"
#include "support/Scratch.h"

#include <gtest/gtest.h>

using namespace platform;

TEST(Registry, ReadsAValueAsItIsStoredIfItFitsTheBuffer)
{
    const Scratch scratch;
    standin::PrivateRegistry registry(scratch.Path("registry"));
    const std::string oddAndUnterminated("a\0b\0c", 5);
    registry.Set(RegistryRoot::CurrentUser, WIDE("SOFTWARE\\A\\B"), WIDE("v"),
                 {RegistryType::String, oddAndUnterminated});

    EXPECT_NE(OpenRegistryKey(RegistryRoot::CurrentUser, WIDE("SOFTWARE\\A\\")), nullptr);
    EXPECT_EQ(OpenRegistryKey(RegistryRoot::LocalMachine, WIDE("SOFTWARE")), nullptr);
    const auto key = OpenRegistryKey(RegistryRoot::CurrentUser, WIDE("SOFTWARE\\A\\B"));
    ASSERT_NE(key, nullptr);

    EXPECT_FALSE(key->Query(WIDE("missing")));
    EXPECT_EQ(key->Query(WIDE("v")).value().size, 5u);
    EXPECT_FALSE(key->Read(WIDE("v"), 4));
    const RegistryValue value = key->Read(WIDE("v"), 5).value();
    EXPECT_EQ(value.type, RegistryType::String);
    EXPECT_EQ(value.bytes, oddAndUnterminated);
    EXPECT_EQ(ToUtf8(value.Text()), "ab");
}
