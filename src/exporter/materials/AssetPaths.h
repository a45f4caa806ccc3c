#pragma once

#include "max/Interface.h"
#include "max/Material.h"

#include <optional>

// The absolute path of the map's image, as it goes into the scene. Nothing unless the host has it loaded.
std::optional<std::string> BitmapPath(BitmapTex& map, TimeValue t);

// The path itself if it exists, else the first that does in the host's folders for that type, else nothing.
WideString ResolveAssetPath(Interface& hostInterface, int assetType, const WideString& path);
