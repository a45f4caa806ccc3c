#pragma once

#include <optional>

namespace standin {

// One line on standard error that redraws itself. Only for a terminal.
class ProgressBar {
public:
    // Nothing takes the bar away.
    void Show(std::optional<int> percent);

private:
    std::optional<int> shown;
};

} // namespace standin
