#include "host/ProgressBar.h"

#include <algorithm>
#include <cstdio>
#include <string>

namespace standin {

void ProgressBar::Show(std::optional<int> percent)
{
    constexpr int Width = 40;
    if (percent == shown)
        return;
    shown = percent;
    if (percent) {
        const std::string filled(std::clamp(*percent, 0, 100) * Width / 100, '#');
        std::fprintf(stderr, "\r[%-*s] %3d%%", Width, filled.c_str(), *percent);
    } else {
        std::fprintf(stderr, "\r%*s\r", Width + 7, "");
    }
    std::fflush(stderr);
}

} // namespace standin
