/*
 * An animation that stores one matrix per time stamp and is written out in full on each write,
 * since it has no definition to refer to.
 */
#pragma once

#include "model/Animation.h"
#include "model/Values.h"

#include <string>
#include <vector>

namespace orv {

// Keyed matrices. Start and duration are seconds, time stamps milliseconds.
class FBXAnimation : public Animation {
public:
    FBXAnimation(std::string name, float start_time, float duration, bool interpolate);

    void write(orvSceneapi_oo& oo) override;
    void define(orvSceneapi_oo& /*oo*/) override {}
    bool is_defined() const override { return false; }

    // Keys are neither sorted nor checked for duplicates, so the caller supplies them in time
    // order.
    void add_key(int32_t timestamp, const Matrix4d& matrix);

protected:
    std::string name;
    std::string folder;
    float start_time;
    float duration;
    std::vector<int32_t> timestamps;
    std::vector<Matrix4d> matrices;
    bool interpolate;
};

} // namespace orv
