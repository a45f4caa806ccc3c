#pragma once

#include "max/Material.h"

// Where rendered maps go. Ends with "/textures/".
WideString TextureFolder();

WideString RenderedMapPath(WideView materialName, WideView slotWord);

// Rendering is slow, so each path is rendered only once while the plug-in is loaded.
void RenderMapToPng(Texmap& map, const WideString& path);
