/*
 * Writes the import options by name into the load block that LightModule::write opens before this
 * call and closes after it. Values go out as stored, defaults included.
 */
#include "model/DefaultRTModule.h"

namespace orv {

void DefaultRTModule::write_options(orvSceneapi_oo& oo)
{
    oo.set("import_mode", import_mode);
    oo.set("import_merge_groups", import_merge_groups);
    oo.set("import_merge_objects", import_merge_objects);
    oo.set("import_up_vector", import_up_vector);
    oo.set("meter_scale", meter_scale);
    oo.set("import_keep_original", import_keep_original);
    oo.set("import_center_geometry", import_center_geometry);
    oo.set("import_snap_to_ground", import_snap_to_ground);
    oo.set("import_adjust_camera", import_adjust_camera);
    oo.set("import_adjust_environment", import_adjust_environment);
    // An unset camera name leaves the option out altogether instead of writing an empty string.
    if (!import_use_camera.empty())
        oo.set("import_use_camera", import_use_camera);
    oo.set("ext", ext);
}

} // namespace orv
