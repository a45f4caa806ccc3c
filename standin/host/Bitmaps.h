#pragma once

#include "max/Bitmap.h"

#include <array>
#include <filesystem>
#include <vector>

namespace standin {

class MemoryBitmap : public Bitmap {
public:
    using Pixel = std::array<std::uint8_t, 4>; // RGBA

    MemoryBitmap(int width, int height);

    BitmapManager* OwningManager() override;
    bool OpenOutput(BitmapInfo* info) override;
    bool Write(BitmapInfo* info, int frame) override;
    bool Close(BitmapInfo* info, int flag) override;
    void DeleteThis() override;

    const int width;
    const int height;
    std::vector<Pixel> pixels; // the top row first

private:
    WideString outputPath;
};

class Bitmaps final : public BitmapManager {
public:
    explicit Bitmaps(std::filesystem::path sceneFolder) : sceneFolder(std::move(sceneFolder)) {}

    Bitmap* Create(BitmapInfo* info) override;
    bool CompleteInfo(BitmapInfo* info, const WideChar* otherName) override;

private:
    std::filesystem::path sceneFolder;
};

} // namespace standin
