/*
 * Hands a light to the light converter, unless Update's filter skips the node.
 */
#include "scene/SceneExporter.h"

bool SceneExporter::ExportLight(INode& node)
{
    if (SkippedByUpdate(node))
        return false;
    lightConverter->ConvertLight(node, *objectLayer, currentTime);
    return true;
}
