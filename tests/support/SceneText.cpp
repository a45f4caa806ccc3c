#include "support/SceneText.h"

#include "api/LightFileFactory.h"
#include "support/Scratch.h"

#include <gtest/gtest.h>

std::string WriterText(const std::function<void(orvScene_api_file&)>& calls)
{
    const Scratch scratch;
    {
        const platform::File file = platform::OpenFile(scratch.Wide("text"), "wb");
        orvScene_api_file writer(file.get(), true);
        calls(writer);
    }
    return scratch.Read("text");
}

std::string LayerText(const std::function<void(orv::orvSceneapi_oo&)>& calls)
{
    const Scratch scratch;
    {
        orv::LightFileFactory provider(scratch.Utf8("scene.qvr"));
        orv::orvSceneapi_oo oo(provider);
        calls(oo);
    }
    const std::string head = Preamble + Banner;
    const std::string text = scratch.Read("scene.qvr");
    EXPECT_EQ(text.substr(0, head.size()), head);
    return text.substr(head.size());
}

std::string NodeText(orv::LightNode& node)
{
    return LayerText([&](orv::orvSceneapi_oo& oo) { oo.write(node); });
}
