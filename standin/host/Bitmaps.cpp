#include "host/Bitmaps.h"

#include "host/Calls.h"
#include "platform/Files.h"

#include <stb/stb_image_write.h>

namespace standin {

MemoryBitmap::MemoryBitmap(int width, int height)
    : width(width), height(height), pixels(static_cast<size_t>(width) * height)
{}

BitmapManager* MemoryBitmap::OwningManager()
{
    return Answer(TheManager, __func__);
}

bool MemoryBitmap::OpenOutput(BitmapInfo* info)
{
    Observe(__func__);
    outputPath = info->name;
    return true;
}

bool MemoryBitmap::Write(BitmapInfo* /*info*/, int frame)
{
    Observe(__func__, frame);
    platform::File file = platform::OpenFile(outputPath, "wb");
    const auto write = [](void* stream, void* bytes, int count) {
        std::fwrite(bytes, 1, count, static_cast<std::FILE*>(stream));
    };
    stbi_write_force_png_filter = 0; // trying all five takes longer than the rest of a small export
    return file &&
           stbi_write_png_to_func(write, file.get(), width, height, sizeof(Pixel), pixels.data(), 0) != 0 &&
           platform::CloseFile(std::move(file));
}

bool MemoryBitmap::Close(BitmapInfo* /*info*/, int flag)
{
    Observe(__func__, flag);
    outputPath.clear();
    return true;
}

void MemoryBitmap::DeleteThis()
{
    delete this;
    Observe(__func__);
}

Bitmap* Bitmaps::Create(BitmapInfo* info)
{
    Observe(__func__, info->type, info->width, info->height);
    return info->type == BMM_TRUE_32 ? new MemoryBitmap(info->width, info->height) : nullptr;
}

bool Bitmaps::CompleteInfo(BitmapInfo* info, const WideChar* /*otherName*/)
{
    Observe(__func__);
    if (info->name.empty())
        return false;
    info->name = platform::PathText(sceneFolder / platform::NativePath(info->name));
    return true;
}

} // namespace standin
