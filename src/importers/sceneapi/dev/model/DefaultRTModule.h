/*
 * Holds the import options and their defaults for a renderer module. The setters only store
 * values; nothing reaches the scene until LightModule::write calls write_options, so options have
 * to be set before the node is written.
 */
#pragma once

#include "model/LightModule.h"

namespace orv {

// Tells the renderer how to take in the scene that follows.
class DefaultRTModule : public LightModule {
public:
    // LightModule passes this file name to begin_load.
    DefaultRTModule() : LightModule("orvrtopt.so") {}

    void write_options(orvSceneapi_oo& oo) override;

    void set_import_mode(bool on) { import_mode = on; }
    void set_import_merge_groups(bool on) { import_merge_groups = on; }
    void set_import_merge_objects(bool on) { import_merge_objects = on; }
    void set_import_up_vector(int32_t axis) { import_up_vector = axis; }
    void set_meter_scale(float units_per_meter) { meter_scale = units_per_meter; }
    void set_import_keep_original(bool on) { import_keep_original = on; }
    void set_import_center_geometry(bool on) { import_center_geometry = on; }
    void set_import_adjust_camera(bool on) { import_adjust_camera = on; }
    void set_import_adjust_environment(bool on) { import_adjust_environment = on; }
    void set_ext(bool on) { ext = on; }

protected:
    bool import_mode = true;
    bool import_merge_groups = true;
    bool import_merge_objects = true;
    int32_t import_up_vector = 0;
    float meter_scale = 1;
    bool import_keep_original = false;
    bool import_center_geometry = true;
    bool import_snap_to_ground = false;
    bool import_adjust_camera = true;
    bool import_adjust_environment = true;
    // Empty stands for no choice, and write_options then drops the key. There is no setter here,
    // so a derived class has to fill it.
    std::string import_use_camera;
    bool ext = true;
};

} // namespace orv
