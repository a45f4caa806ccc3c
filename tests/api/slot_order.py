"""The renderer's link library is built with MSVC, so its layout of the shared types is the one that counts."""
import re
import subprocess
import sys

# In slot order. `text` is a const char pointer.
CLASSES = {"orvScene_api": """
    ~orvScene_api(); void reserved_1(); bool connect(text, int32_t, int32_t); bool disconnect(); bool reserved_4();
    bool begin_group(text, bool); void end_group(); bool begin_object(text, bool); void end_object();
    bool begin_geometry(text); void end_geometry(); bool begin_animation(text, text); bool end_animation();
    bool begin_load(text); void end_load(); bool begin_options(); void end_options();
    bool begin_camera(text); void end_camera(); bool begin_image(); void end_image();
    bool begin_output(text, text, text); void end_output(); bool begin_light(text); void end_light();
    bool begin_accel(text); void end_accel(); void transform(const double *); void set_transform(const double *);
    void scale(const double *, const double *, const double *);
    void rotate(const double *, const double *, const double *);
    void translate(const double *, const double *, const double *);
    bool begin_matrix(text); void end_matrix();
    bool begin_material(text, bool); bool material_ref(text); void end_material();
    void bind_shader(ShaderKind, TextBuffer *); void bind_shader_id(ShaderKind, int32_t);
    bool begin_shader(text, text); bool begin_numbered_shader(text, uint32_t); void end_shader();
    TextBuffer *current_buffer(); void push_buffer(); void pop_buffer();
    bool set(text, ParamType, const void *); bool set_shader_id(text, int32_t); bool set_shader(text, TextBuffer *);
    bool begin_array(text); void end_array(); void array_element(ParamType, const void *);
    int32_t reserved_query_51(); int32_t reserved_query_52(); int32_t reserved_query_53();
    void attribute(text, text); void raw(text); void set_flags(uint32_t); void version(int32_t); void reserved_58();
    void progress(text, float); void icon(const void *, int32_t); void set_blob(text, const void *, int32_t);
    void set_id(uint32_t); void flags(uint32_t); bool reserved_64(); bool render(); void print(text); void error(text)""",
           "orv::LiveLinkInterface": "~LiveLinkInterface(); orvScene_api *scene_api(); orv::QueryApi *query_api()",
           "orv::QueryApi": "text running_list(); void reserved_1(); bool needs_release(); void release()"}

ENUMS = {"ParamType": dict(Float3=1, Float4=2, Float=3, Double=4, Double3=5, Int=6, Bool=7, Matrix4=9, String=10,
                           StringRef=13, Float2=14, Float4Alt=15, Int2=16, Int3=17, Int4=18, ShaderRef=23,
                           ShaderText=0x10000),
         "ShaderKind": dict(Surface=0, Shadow=1, Volume=2, ReflectionMap=3)}

FACTS = [f"int({enum}::{name}) == {value}" for enum, values in ENUMS.items() for name, value in values.items()] + [
    "sizeof(ParamType) == 4", "sizeof(ShaderKind) == 4", "ArrayFlag == 0x8000", "sizeof(ArrayRef) == 16",
    "__builtin_offsetof(ArrayRef, data) == 0 && __is_same(decltype(ArrayRef::data), const void*)",
    "__builtin_offsetof(ArrayRef, count) == 8 && __is_same(decltype(ArrayRef::count), uint32_t)"]


def compile_for_msvc(source):
    return subprocess.run(
        ["clang++", "--target=x86_64-pc-windows-msvc", "-std=c++20", "-ffreestanding", "-I", sys.argv[1],
         "-Xclang", "-fdump-vtable-layouts", "-S", "-emit-llvm", "-o", "-", "-x", "c++", "-"],
        input='#include "link/LiveLinkInterface.h"\nusing text = const char*;\n' + source,
        stdout=subprocess.PIPE, text=True, check=True).stdout


compile_for_msvc("".join(f"static_assert({fact});\n" for fact in FACTS))

for name, declarations in CLASSES.items():
    slots = [re.fullmatch(r"(.*?)(~?\w+)(\(.*\))", slot.strip()).groups() for slot in declarations.split(";")]
    types = "".join(f"static_assert(__is_same(decltype(&{name}::{operation}), {result} ({name}::*){arguments}));\n"
                    for result, operation, arguments in slots if result)
    dump = compile_for_msvc(types + f"struct Probe : {name} {{ Probe(); }};\nProbe::Probe() {{}}\n")
    table = dump.split(f"VFTable indices for '{name}'")[1].split("\n\n")[0]
    found = {int(slot): operation for slot, operation in re.findall(r"(\d+) \| .*?::(~?\w+)\(", table)}
    assert found == {slot: operation for slot, (_, operation, _) in enumerate(slots)}, found
