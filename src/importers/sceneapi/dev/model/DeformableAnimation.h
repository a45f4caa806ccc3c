#pragma once

#include "model/LightGeometry.h"

namespace orv {

struct DeformFrame {
    std::shared_ptr<LightGeometry> geometry;
    int32_t index;
};

// A whole geometry a frame. Start and duration are seconds, time stamps milliseconds.
class DeformableAnimation : public LightNode {
public:
    DeformableAnimation(std::string name, float start_time, float duration);

    // Renames the frames' geometries and replaces their materials.
    void write(orvSceneapi_oo& oo) override;
    void define(orvSceneapi_oo& /*oo*/) override {}
    bool is_defined() const override { return false; }

    void add_frame(DeformFrame frame) { frames.push_back(std::move(frame)); }
    void add_timestamp(int32_t timestamp) { timestamps.push_back(timestamp); }
    void set_material(std::shared_ptr<Material> value) { material = std::move(value); }

private:
    std::string name;
    float start_time;
    float duration;
    uint32_t flags = 0x01010000;
    std::shared_ptr<Material> material;
    std::vector<DeformFrame> frames;
    std::vector<int32_t> timestamps;
};

} // namespace orv
