/*
 * Renders a texture map to a PNG and remembers the outcome, so that a path is not rendered twice.
 * RenderedMapPath joins the registry's folder, the escaped material name and the slot word;
 * RenderMapToPng renders to that path. A success is kept in a set that lasts across actions, a
 * failure in the Failures object passed in.
 */
#include "materials/RenderedMaps.h"

#include "common/ScopeGuard.h"
#include "max/Bitmap.h"
#include "platform/Registry.h"

#include <set>

namespace {

constexpr int ImageSide = 1024;

std::set<WideString> renderedTextures;

WideString ResourceFolder()
{
    const WideString name = WIDE("ResourceFolder");
    const auto key =
        platform::OpenRegistryKey(platform::RegistryRoot::LocalMachine, WIDE("SOFTWARE\\Orvane\\Zephrel 7"));
    // A missing key, a value that is not a string or one of size 1 or less gives an empty folder;
    // TextureFolder then yields just "/textures/".
    const auto info = key ? key->Query(name) : std::nullopt;
    if (!info || info->size <= 1 || info->type != platform::RegistryType::String)
        return {};
    const auto value = key->Read(name, info->size * sizeof(WideChar));
    return value ? value->Text() : WideString();
}

// A material's name is anyone's text: it must neither leave the folder nor be refused by Windows.
WideString EscapedFileName(WideView name)
{
    constexpr WideView reserved = WIDE("\\/:*?\"<>|");
    constexpr WideView digits = WIDE("0123456789ABCDEF");
    WideString escaped;
    for (const WideChar unit : name) {
        // A colon is 0x3A, so "a:b" becomes "a%3Ab". Two digits are enough, because each escaped
        // unit is below 0x80.
        if (unit < 0x20 || reserved.find(unit) != WideView::npos)
            escaped += {'%', digits[unit >> 4], digits[unit & 15]};
        else
            escaped += unit;
    }
    return escaped;
}

bool RenderAndSave(Texmap& map, const WideString& path)
{
    BitmapInfo info;
    info.SetName(path.c_str());
    info.type = BMM_TRUE_32;
    info.width = info.height = ImageSide;

    Bitmap* bitmap = TheManager->Create(&info);
    if (!bitmap)
        return false;
    const ScopeGuard deleteBitmap([bitmap] { bitmap->DeleteThis(); });
    map.RenderBitmap(0, bitmap, 1.0f, false);
    if (!bitmap->OpenOutput(&info))
        return false;
    const bool written = bitmap->Write(&info, BMM_SINGLEFRAME);
    // Close comes first in the condition, so that the output is closed even when writing failed.
    return bitmap->Close(&info, 0) && written;
}

} // namespace

WideString TextureFolder()
{
    return ResourceFolder() + WIDE("/textures/");
}

WideString RenderedMapPath(WideView materialName, WideView slotWord)
{
    return TextureFolder()
        .append(EscapedFileName(materialName))
        .append(WIDE("_"))
        .append(slotWord)
        .append(WIDE(".png"));
}

void RenderMapToPng(Texmap& map, const WideString& path, Failures& failures)
{
    if (renderedTextures.contains(path) || failures.HasUnsavedImage(path))
        return;
    if (RenderAndSave(map, path))
        renderedTextures.insert(path);
    else
        failures.AddUnsavedImage(path);
}
