/*
 * Turns the calls of the scene api into text on a stdio stream. Begin calls write a head and an
 * opening brace, and many save state that the matching end call pops, so calls must nest properly.
 * Formatted text and raw bytes meet in emit, which sends them to the file or, during a capture,
 * into the current TextBuffer. A captured shader reaches the scene later, when its handle is
 * passed to bind_shader, to set_shader or to set as a ShaderText value.
 */
#pragma once

#include "api/SmallStack.h"
#include "api/orvScene_api.h"

#include <cstdarg>
#include <cstdio>
#include <deque>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

struct TextBuffer {
    // Grows through emit while capture is on and this buffer is the current one.
    std::string data;
    bool binary = false; // holds raw bytes, so it is inserted without indentation
};

// The bits that set_flags understands. It replaces both together, so binary arrays without
// indentation need 0x400002.
enum WriterFlags : uint32_t { BinaryArrays = 0x2, NoIndent = 0x400000 };

// Writes the .qvr format. While it lives, the process's numeric locale is "C".
class orvScene_api_file : public orvScene_api {
public:
    // The file stays the caller's, who also learns from it whether a write failed.
    orvScene_api_file(std::FILE* target_file, bool binary_arrays);
    ~orvScene_api_file() override;
    // A copy would hold handles into the other writer's buffers, and both destructors would
    // restore the locale.
    orvScene_api_file(const orvScene_api_file&) = delete;
    orvScene_api_file& operator=(const orvScene_api_file&) = delete;

    void reserved_1() override {}

    bool begin_group(const char* name, bool plain) override;
    void end_group() override;
    bool begin_object(const char* name, bool plain) override;
    void end_object() override;
    bool begin_geometry(const char* type) override;
    void end_geometry() override;
    bool begin_animation(const char* type, const char* name) override;
    bool end_animation() override;
    bool begin_load(const char* module) override;
    void end_load() override;
    bool begin_options() override;
    void end_options() override;
    bool begin_camera(const char* name) override;
    void end_camera() override;
    bool begin_image() override;
    void end_image() override;
    bool begin_output(const char* a, const char* b, const char* c) override;
    void end_output() override;
    bool begin_light(const char* name) override;
    void end_light() override;
    bool begin_accel(const char* name) override;
    void end_accel() override;

    void transform(const double* matrix) override;
    void set_transform(const double* matrix) override;
    void scale(const double* x, const double* y, const double* z) override;
    void rotate(const double* x, const double* y, const double* z) override;
    void translate(const double* x, const double* y, const double* z) override;
    bool begin_matrix(const char* name) override;
    void end_matrix() override;

    bool begin_material(const char* name, bool plain) override;
    bool material_ref(const char* name) override;
    void end_material() override;
    void bind_shader(ShaderKind kind, TextBuffer* shader) override;
    void bind_shader_id(ShaderKind kind, int32_t number) override;
    bool begin_shader(const char* name, const char* type) override;
    bool begin_numbered_shader(const char* type, uint32_t number) override;
    void end_shader() override;
    // Still gives the finished buffer after end_shader, until another capture begins or pop_buffer
    // runs.
    TextBuffer* current_buffer() override { return current; }
    // For a capture inside a capture, call this before the inner begin_shader, and pop_buffer once
    // the inner handle has been read. Without the pair, the rest of the outer shader would be
    // appended to the inner buffer.
    void push_buffer() override { buffer_stack.push(current); }
    void pop_buffer() override { current = buffer_stack.pop(); }

    bool set(const char* key, ParamType type, const void* value) override;
    bool set_shader_id(const char* key, int32_t number) override;
    bool set_shader(const char* key, TextBuffer* shader) override;
    bool begin_array(const char* key) override;
    void end_array() override;
    void array_element(ParamType type, const void* value) override;

    int32_t reserved_query_51() override { return 10; }
    int32_t reserved_query_52() override { return 10; }
    int32_t reserved_query_53() override { return 0; }

    void attribute(const char* name, const char* value) override;
    void raw(const char* text) override;
    void set_flags(uint32_t flags) override;
    void version(int32_t version) override;
    void reserved_58() override {}
    void progress(const char* label, float value) override;
    void icon(const void* bytes, int32_t length) override;
    void set_blob(const char* key, const void* bytes, int32_t length) override;
    void set_id(uint32_t id) override;
    void flags(uint32_t flags) override;
    bool reserved_64() override { return false; }
    bool render() override;
    void print(const char* text) override;
    void error(const char* text) override;

    // Declared here and not in the base class, whose slot order is fixed, so callers need the
    // concrete type.
    virtual bool modify_camera(const char* name);

protected:
    std::FILE* target_file; // null: nothing is written

private:
    // At most one is recorded at a time. begin_object sets its value directly, without the check
    // that enter_top_block makes for the other three.
    enum class TopBlock { NoBlock, OptionsBlock, CameraBlock, ImageBlock, ObjectBlock };

    // Blocks
    bool open_block(const char* head, std::initializer_list<const char*> names = {});
    void close_block();
    bool enter_top_block(TopBlock block);
    void leave_top_block(TopBlock block);
    void push_form(bool is_named);
    void write_message(const char* keyword, const char* text);

    // Shaders
    void enter_shader(bool captured);
    void write_binding(ShaderKind kind);

    // Text
    [[gnu::format(printf, 2, 3)]] void write_plain(const char* format, ...);
    // The attribute counts the hidden this pointer as argument one, so the format is the second
    // and its values start at the third.
    [[gnu::format(printf, 2, 3)]] void write_indented(const char* format, ...);
    // The view points into format_buffer and lasts only until the next call of formatted or
    // write_hex.
    std::string_view formatted(const char* format, std::va_list arguments);
    // Returns either its argument or a view of indent_buffer, which the next call overwrites.
    std::string_view indented(std::string_view text);
    void emit(std::string_view bytes);
    void write_indentation();
    void write_raw(const void* bytes, size_t count);
    void write_hex(const char* prefix, std::string_view bytes);
    void write_name(const char* name);
    void write_bare_name(const char* name);
    void write_blob(const void* bytes, int32_t count);
    void write_buffer(const TextBuffer& buffer);

    // Values
    static char binary_letter(ParamType element);
    void write_value(ParamType type, const void* value);
    void write_scalar(ParamType type, const void* value);
    void write_array(ParamType element, const ArrayRef& array);
    void write_number_list(ParamType element, const ArrayRef& array);
    void write_matrix_list(const ArrayRef& array);
    void write_string_list(const ArrayRef& array);
    void write_binary_block(char letter, uint32_t count, const void* payload, size_t size);

    // The depth outside each open capture, because captured text starts again at zero.
    SmallStack<int32_t> indent_stack;
    // Nothing is erased before the writer dies, so a handle stays usable as long as the writer
    // does.
    std::deque<TextBuffer> buffers; // a deque, because handles point into it
    // Shared by the shader methods and by push_buffer and pop_buffer, so an unpaired call upsets
    // both.
    SmallStack<TextBuffer*> buffer_stack;
    // Saved for each shader: a named shader inside a capture goes to the file, and then the
    // capture resumes.
    SmallStack<bool> capture_stack;
    SmallStack<bool> named_stack;
    bool capture = false;
    TextBuffer* current = nullptr;
    int32_t indent = 0;
    // Counts streamed elements written as text, to place commas and line breaks.
    int32_t array_count = 0;
    bool named = false; // `key value` lines rather than `"key" value,`
    TopBlock top_block = TopBlock::NoBlock;
    bool binary_arrays;
    // One letter labels the whole streamed array, so a binary array must not mix element types.
    char array_letter = 0;
    // Floats and integers alike, held as their bit patterns until end_array.
    std::vector<uint32_t> array_words;
    // Indentation stays off until set_flags clears this bit.
    uint32_t writer_flags = NoIndent;
    // Scratch space that keeps its capacity between calls.
    std::string format_buffer;
    std::string indent_buffer;
    std::string saved_locale;
};
