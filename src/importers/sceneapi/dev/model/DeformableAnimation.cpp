/*
 * Writes one group that holds an animation block with the timing, followed by a complete geometry
 * for each frame in the order added.
 */
#include "model/DeformableAnimation.h"

#include "model/orvSceneapi_oo.h"

namespace orv {

DeformableAnimation::DeformableAnimation(std::string name, float start_time, float duration)
    : name(std::move(name)), start_time(start_time), duration(duration)
{}

void DeformableAnimation::write(orvSceneapi_oo& oo)
{
    oo.begin_group(name);
    oo.flags(flags);

    oo.api()->begin_animation("deformable", (name + "_deformable").c_str());
    oo.set("start_time", start_time);
    oo.set("duration", duration);
    oo.set("duration_org", duration);
    oo.set("timestamps", timestamps);
    oo.api()->end_animation();

    for (const DeformFrame& frame : frames) {
        // Frame index 3 gives the name orv_deform_3, so two frames with the same index would share
        // a name.
        frame.geometry->set_name("orv_deform_" + std::to_string(frame.index));
        frame.geometry->set_material(material);
        frame.geometry->write(oo);
    }
    oo.end_group();
}

} // namespace orv
