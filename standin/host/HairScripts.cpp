/*
 * Tells the two scripts apart by pairs of phrases in their text, then edits the scene directly.
 * Added nodes carry isHairSplines, and deletion finds them again by that flag at the end of
 * scene.nodes.
 */
#include "host/HairScripts.h"

namespace standin {
namespace {

void AddHairSplines(Scene& scene)
{
    // Fixed before the loop, as AddNode lengthens the list and the new nodes must not be visited.
    const size_t count = scene.nodes.size();
    for (size_t i = 0; i < count; ++i) {
        const SceneNode& owner = scene.nodes[i];
        if (!owner.hair)
            continue;
        SceneNode& splines = scene.AddNode(scene.Root(), *owner.layer);
        splines.name = owner.name;
        splines.transform = owner.transform;
        splines.object.keys.front().value = owner.hair;
        splines.isHairSplines = true;
    }
}

void DeleteHairSplines(Scene& scene)
{
    // Stops at the last unflagged node, so the scene must hold one; flagged nodes before it stay.
    while (scene.nodes.back().isHairSplines)
        scene.RemoveLastNode();
}

} // namespace

bool RunHairScript(Scene& scene, WideView script)
{
    const auto mentions = [script](WideView words) { return script.find(words) != WideView::npos; };
    if (mentions(WIDE("ConvertHairsToSplines")) && mentions(WIDE("custAttributes.add")))
        AddHairSplines(scene);
    else if (mentions(WIDE("#zephrel_delete")) && mentions(WIDE("delete OBJ")))
        DeleteHairSplines(scene);
    else
        return false;
    return true;
}

} // namespace standin
