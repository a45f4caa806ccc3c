/*
 * Draws the checker pattern and looks up a material's parameter blocks and map slots.
 */
#include "host/Materials.h"

namespace standin {
namespace {

MemoryBitmap::Pixel PixelOf(Point3 color)
{
    const auto byte = [](float value) {
        // Clamping first keeps the result within a byte: 0.5 gives 127.5, rounded to 128, and 1.7
        // gives 255.
        return static_cast<std::uint8_t>(std::lround(std::clamp(value, 0.f, 1.f) * 255));
    };
    return {byte(color.x), byte(color.y), byte(color.z), 255};
}

} // namespace

void CheckerMap::RenderBitmap(TimeValue t, Bitmap* target, float scale, bool filter)
{
    constexpr int Squares = 8;
    Observe(__func__, t, scale, filter);
    // The cast is unchecked: the target must be a MemoryBitmap with room for width times height
    // pixels.
    auto& bitmap = static_cast<MemoryBitmap&>(*target);
    const MemoryBitmap::Pixel shades[] = {PixelOf(colors[0]), PixelOf(colors[1])};
    auto pixel = bitmap.pixels.begin();
    for (int y = 0; y < bitmap.height; ++y) {
        // Integer division gives the square's column and row. In a 16 by 16 image, pixel (5, 2)
        // lies in column 2, row 1; the sum 3 is odd, so it gets the second shade.
        for (int x = 0; x < bitmap.width; ++x)
            *pixel++ = shades[(x * Squares / bitmap.width + y * Squares / bitmap.height) % 2];
    }
}

IParamBlock2* SceneMaterial::GetParamBlock(int index)
{
    const auto found = blocks.find(index);
    return Answer(found == blocks.end() ? nullptr : &found->second, __func__, index);
}

const SceneMaterial::Slot& SceneMaterial::SlotAt(int index) const
{
    // Has no name and no map but counts as switched on.
    static const Slot beyondTheList;
    return index < std::ssize(slots) ? slots[index] : beyondTheList;
}

} // namespace standin
