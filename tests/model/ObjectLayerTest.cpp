#include "support/SceneText.h"

#include <gmock/gmock.h>

using namespace orv;

TEST(ObjectLayer, NumbersShadersAndObjectsApartUntilItIsAttachedAgain)
{
    const std::string text = LayerText([](orvSceneapi_oo& oo) {
        EXPECT_EQ(oo.begin_numbered_shader("a"), 1);
        EXPECT_EQ(oo.begin_numbered_shader("b"), 2);
        EXPECT_EQ(oo.next_object_id(), 1);
        oo.attach(oo.api());
        EXPECT_EQ(oo.next_object_id(), 1);
        EXPECT_EQ(oo.begin_numbered_shader("c"), 1);
    });
    EXPECT_EQ(text, "#define shader 1 a {\n#define shader 2 b {\nid 1\nid 1\n#define shader 1 c {\n");
}

TEST(ObjectLayer, SendsWhatNoNodeUses)
{
    const std::string text = LayerText([](orvSceneapi_oo& oo) {
        EXPECT_THAT([&] { oo.set("k", "literal"); }, testing::ThrowsMessage<std::invalid_argument>(
                                                         testing::StrEq("const char * are deprecated")));
        oo.set("d", 0.5);
        oo.set("r", std::vector<double>{1, 2});
        oo.set_triples("c", std::vector<float>{1, 2, 3, 4, 5, 6, 7});
        oo.transform(IdentityMatrix4d, true);
        oo.progress("p", 1);
    });
    EXPECT_EQ(text, "\"d\" 0.5000000000000000,\n" + ArrayLine<double>("r", 'r', {1, 2}) +
                        ArrayLine<float>("c", 'c', {1, 2, 3, 4, 5, 6}) +
                        "set transform 1 0 0 0 0 1 0 0 0 0 1 0 0 0 0 1\nprogress \"p\" 1.000\n\n");
}

TEST(ObjectLayer, BeginsNoSessionWithoutAnApi)
{
    struct : LightFactory {
        orvScene_api* api() override { return nullptr; }
        void begin_session(orvSceneapi_oo*) override { ADD_FAILURE(); }
        void close() override { ADD_FAILURE(); }
    } provider;
    EXPECT_EQ(orvSceneapi_oo(provider).api(), nullptr);
}
