/*
 * Finds where image and asset files lie, either by asking the host's bitmap manager or by testing
 * the disk, folder by folder.
 */
#include "materials/AssetPaths.h"

#include "common/Names.h"
#include "max/Bitmap.h"
#include "platform/Files.h"

std::optional<std::string> BitmapPath(BitmapTex& map, TimeValue t)
{
    Bitmap* bitmap = map.GetBitmap(t);
    if (!bitmap)
        return std::nullopt;
    BitmapInfo info(map.GetMapName());
    BitmapManager* manager = bitmap->OwningManager();
    if (!manager)
        return std::nullopt;
    // Until here info has been given only the map's name, so this must come before its path is
    // read.
    manager->CompleteInfo(&info, nullptr);
    return ToScenePath(info.GetPathEx().GetResolvedAbsolutePath().GetCStr());
}

WideString ResolveAssetPath(Interface& hostInterface, int assetType, const WideString& path)
{
    if (platform::FileExists(path))
        return path;
    const int folders = hostInterface.GetAssetDirCount(assetType);
    for (int i = 0; i < folders; ++i) {
        WideString candidate = PathInFolder(hostInterface.GetAssetDir(i, assetType), path);
        if (platform::FileExists(candidate))
            return candidate;
    }
    return {};
}
