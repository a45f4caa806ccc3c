"""The renderer's link library is built with MSVC, so its layout of the shared classes is the one that counts."""
import re
import subprocess
import sys

SLOTS = """
    ~orvScene_api reserved_1 connect disconnect reserved_4 begin_group end_group begin_object end_object
    begin_geometry end_geometry begin_animation end_animation begin_load end_load begin_options end_options
    begin_camera end_camera begin_image end_image begin_output end_output begin_light end_light begin_accel
    end_accel transform set_transform scale rotate translate begin_matrix end_matrix begin_material
    material_ref end_material bind_shader bind_shader_id begin_shader begin_numbered_shader end_shader
    current_buffer push_buffer pop_buffer set set_shader_id set_shader begin_array end_array array_element
    reserved_query_51 reserved_query_52 reserved_query_53 attribute raw set_flags version reserved_58
    progress icon set_blob set_id flags reserved_64 render print error""".split()


def slots(header, name):
    dump = subprocess.run(
        ["clang++", "--target=x86_64-pc-windows-msvc", "-std=c++20", "-ffreestanding", "-I", sys.argv[1],
         "-Xclang", "-fdump-vtable-layouts", "-S", "-emit-llvm", "-o", "-", "-x", "c++", "-"],
        input=f'#include "{header}"\nstruct Probe : {name} {{ Probe(); }};\nProbe::Probe() {{}}\n',
        stdout=subprocess.PIPE, text=True, check=True).stdout
    table = dump.split(f"VFTable indices for '{name}'")[1].split("\n\n")[0]
    return {int(slot): operation for slot, operation in re.findall(r"(\d+) \| .*?::(~?\w+)\(", table)}


found = slots("api/orvScene_api.h", "orvScene_api")
assert len(SLOTS) == 68 and found == dict(enumerate(SLOTS)), found

found = slots("link/LiveLinkInterface.h", "orv::LiveLinkInterface")
assert found == {0: "~LiveLinkInterface", 1: "scene_api", 2: "query_api"}, found

found = slots("link/LiveLinkInterface.h", "orv::QueryApi")
assert found == {0: "running_list", 1: "reserved_1", 2: "needs_release", 3: "release"}, found
