#pragma once

// Nothing else may be included: the slot layout is checked by compiling this header alone for MSVC.
#include <stdint.h>

// Says what the untyped pointer that travels with it points to.
enum class ParamType : uint32_t {
    Float3 = 1,
    Float4 = 2,
    Float = 3,
    Double = 4,
    Double3 = 5,
    Int = 6,
    Bool = 7,       // a 32-bit integer
    Matrix4 = 9,    // sixteen doubles, row by row
    String = 10,    // the characters themselves
    StringRef = 13, // a pointer to the characters
    Float2 = 14,
    Float4Alt = 15,
    Int2 = 16,
    Int3 = 17,
    Int4 = 18,
    ShaderRef = 23,       // the number of a numbered shader
    ShaderText = 0x10000, // a TextBuffer handle
};

// Added to an element type: the value then points to an ArrayRef.
inline constexpr uint32_t ArrayFlag = 0x8000;

constexpr ParamType array_of(ParamType element)
{
    return static_cast<ParamType>(static_cast<uint32_t>(element) | ArrayFlag);
}

struct ArrayRef {
    const void* data;
    uint32_t count;
};

enum class ShaderKind : int32_t { Surface = 0, Shadow = 1, Volume = 2, ReflectionMap = 3 };

// A captured shader. It belongs to the api that made it and lives as long as that api.
struct TextBuffer;

// The sink for a scene. Strings, values and arrays are read during the call only.
// The renderer's link library calls through this table: never reorder, insert or overload.
class orvScene_api {
public:
    virtual ~orvScene_api() = default;

    virtual void reserved_1() = 0;
    virtual bool connect(const char* /*host*/, int32_t /*port*/, int32_t /*attempts*/) { return false; }
    virtual bool disconnect() { return false; }
    virtual bool reserved_4() { return false; }

    // A block that is not `plain` is a definition.
    virtual bool begin_group(const char* name, bool plain) = 0;
    virtual void end_group() = 0;
    virtual bool begin_object(const char* name, bool plain) = 0;
    virtual void end_object() = 0;
    virtual bool begin_geometry(const char* type) = 0;
    virtual void end_geometry() = 0;
    virtual bool begin_animation(const char* type, const char* name) = 0;
    virtual bool end_animation() = 0;
    virtual bool begin_load(const char* module) = 0;
    virtual void end_load() = 0;

    // These three are refused while one of them, or an object, is open.
    virtual bool begin_options() = 0;
    virtual void end_options() = 0;
    virtual bool begin_camera(const char* name) = 0;
    virtual void end_camera() = 0;
    virtual bool begin_image() = 0;
    virtual void end_image() = 0;

    virtual bool begin_output(const char* a, const char* b, const char* c) = 0;
    virtual void end_output() = 0;
    virtual bool begin_light(const char* name) = 0;
    virtual void end_light() = 0;
    virtual bool begin_accel(const char* name) = 0;
    virtual void end_accel() = 0;

    virtual void transform(const double* matrix) = 0;
    virtual void set_transform(const double* matrix) = 0;
    virtual void scale(const double* x, const double* y, const double* z) = 0;
    virtual void rotate(const double* x, const double* y, const double* z) = 0;
    virtual void translate(const double* x, const double* y, const double* z) = 0;
    virtual bool begin_matrix(const char* name) = 0;
    virtual void end_matrix() = 0;

    virtual bool begin_material(const char* name, bool plain) = 0;
    virtual bool material_ref(const char* name) = 0;
    virtual void end_material() = 0;
    virtual void bind_shader(ShaderKind kind, TextBuffer* shader) = 0;
    virtual void bind_shader_id(ShaderKind kind, int32_t number) = 0;

    // A null name captures the shader; current_buffer then gives its handle. Around a capture inside
    // a capture, push_buffer and pop_buffer bring the outer one back.
    virtual bool begin_shader(const char* name, const char* type) = 0;
    virtual bool begin_numbered_shader(const char* type, uint32_t number) = 0;
    virtual void end_shader() = 0;
    virtual TextBuffer* current_buffer() = 0;
    virtual void push_buffer() = 0;
    virtual void pop_buffer() = 0;

    virtual bool set(const char* key, ParamType type, const void* value) = 0;
    virtual bool set_shader_id(const char* key, int32_t number) = 0;
    virtual bool set_shader(const char* key, TextBuffer* shader) = 0;
    virtual bool begin_array(const char* key) = 0;
    virtual void end_array() = 0;
    virtual void array_element(ParamType type, const void* value) = 0;

    virtual int32_t reserved_query_51() = 0;
    virtual int32_t reserved_query_52() = 0;
    virtual int32_t reserved_query_53() = 0;

    virtual void attribute(const char* name, const char* value) = 0;
    virtual void raw(const char* text) = 0;
    virtual void set_flags(uint32_t flags) = 0; // the implementation's own options
    virtual void version(int32_t version) = 0;  // -1 asks for the default
    virtual void reserved_58() = 0;
    virtual void progress(const char* label, float value) = 0;
    virtual void icon(const void* bytes, int32_t length) = 0;
    virtual void set_blob(const char* key, const void* bytes, int32_t length) = 0;
    virtual void set_id(uint32_t id) = 0;
    virtual void flags(uint32_t flags) = 0; // of the enclosing block
    virtual bool reserved_64() = 0;
    virtual bool render() = 0;
    virtual void print(const char* text) = 0;
    virtual void error(const char* text) = 0;
};
