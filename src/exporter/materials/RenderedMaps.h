#pragma once

#include "common/Failures.h"
#include "max/Material.h"

// Where rendered maps go. Ends with "/textures/".
WideString TextureFolder();

WideString RenderedMapPath(WideView materialName, WideView slotWord);

// Rendering is slow, so each path is rendered only once while the plug-in is loaded. One that cannot be
// saved joins the failures, and waits for the next action.
void RenderMapToPng(Texmap& map, const WideString& path, Failures& failures);
