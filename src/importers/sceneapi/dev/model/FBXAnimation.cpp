/*
 * Collects time stamps with their matrices and writes them as one animation block, in the order in
 * which the keys were added.
 */
#include "model/FBXAnimation.h"

#include "model/orvSceneapi_oo.h"

#include <utility>

namespace orv {

FBXAnimation::FBXAnimation(std::string name, float start_time, float duration, bool interpolate)
    : name(std::move(name)), start_time(start_time), duration(duration), interpolate(interpolate)
{}

void FBXAnimation::add_key(int32_t timestamp, const Matrix4d& matrix)
{
    // Both lists grow together, so entry i of one belongs to entry i of the other.
    timestamps.push_back(timestamp);
    matrices.push_back(matrix);
}

void FBXAnimation::write(orvSceneapi_oo& oo)
{
    oo.api()->begin_animation("fbx_animation", name.c_str());
    oo.set("start_time", start_time);
    oo.set("duration", duration);
    // A mismatch is reported but does not stop the block: both lists still go out at their own
    // lengths.
    if (timestamps.size() != matrices.size())
        oo.error("Number of timestamps(" + std::to_string(timestamps.size()) +
                 ") does not match number of matrices(" + std::to_string(matrices.size()) + ")");
    oo.set("timestamps", timestamps);
    oo.set("matrices", matrices);
    oo.set("interpolate", interpolate);
    oo.set("folder", folder);
    oo.api()->end_animation();
}

} // namespace orv
