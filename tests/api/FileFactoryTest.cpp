/*
 * Checks how LightFileFactory opens, writes and closes a scene file: paths in UTF-8, the messages
 * of its exceptions, and numbers that ignore the locale. The constructor and close report errors
 * by throwing, while the destructor stays silent.
 */
#include "api/LightFileFactory.h"
#include "support/CommaLocale.h"
#include "support/SceneText.h"
#include "support/Scratch.h"

#include <gmock/gmock.h>

using namespace orv;
using testing::StrEq;
using testing::ThrowsMessage;

TEST(FileFactory, ReplacesAFileNamedInUtf8)
{
    const Scratch scratch;
    // Old content must vanish: any x left over would spoil the comparison below.
    scratch.Write("Szene ä 木.qvr", std::string(1000, 'x'));
    LightFileFactory provider(scratch.Utf8("Szene ä 木.qvr"));
    const orvSceneapi_oo oo(provider);
    provider.close();
    // A second close has to be harmless.
    provider.close();

    EXPECT_EQ(provider.api(), nullptr);
    EXPECT_EQ(scratch.Read("Szene ä 木.qvr"), Preamble + Banner);
}

TEST(FileFactory, NamesTheFileThatItCannotOpen)
{
    const Scratch scratch;
    const std::string path = scratch.Utf8("missing/a.qvr");
    EXPECT_THAT([&] { LightFileFactory provider(path); },
                ThrowsMessage<std::runtime_error>(StrEq("could not open file: \"" + path + '"')));
}

TEST(FileFactory, AFullDeviceFailsTheCloseButNotTheDestructor)
{
    // One character may sit in a buffer until the close, while a mebibyte can fail earlier; both
    // must surface in close.
    for (const size_t size : {1, 1 << 20}) {
        LightFileFactory provider("/dev/full");
        provider.api()->raw(std::string(size, 'x').c_str());
        EXPECT_THAT([&] { provider.close(); },
                    ThrowsMessage<std::runtime_error>(StrEq("could not close file")));
    }
    EXPECT_NO_THROW(LightFileFactory("/dev/full").api()->raw("x"));
}

TEST(FileFactory, WritesAPointWhateverTheLocaleAndPutsThatBack)
{
    const CommaLocale locale;
    const std::string text = LayerText([](orvSceneapi_oo& oo) {
        EXPECT_FALSE(CommaLocale::InForce());
        oo.set("k", 0.5f);
    });
    EXPECT_EQ(text, "\"k\" 0.5,\n");
    EXPECT_TRUE(CommaLocale::InForce());
}
