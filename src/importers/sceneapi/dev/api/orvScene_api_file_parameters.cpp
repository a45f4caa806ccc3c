// The writer's parameters, shaders and streamed arrays.
#include "api/orvScene_api_file.h"

#include <cstring>

using enum ParamType;

namespace {

// Two types arrive as a pointer to the pointer that write_value takes.
const void* dereferenced(ParamType type, const void* value)
{
    // A null pointer is taken as a null handle, for which write_scalar writes nothing. StringRef
    // has no such check, so its pointer must be valid.
    if (type == ShaderText)
        return value ? *static_cast<const TextBuffer* const*>(value) : nullptr;
    if (type == StringRef)
        return *static_cast<const char* const*>(value);
    return value;
}

} // namespace

void orvScene_api_file::write_binding(ShaderKind kind)
{
    constexpr const char* keywords[] = {"surface", "shadow", "volume", "reflection map"};
    auto index = static_cast<uint32_t>(kind);
    // The unsigned conversion lets one comparison catch both ends: -1 becomes 4294967295 and falls
    // back to the surface keyword.
    if (index >= std::size(keywords)) {
        write_indented("// assuming surface shader\n");
        index = 0;
    }
    write_indented("%s ", keywords[index]);
}

void orvScene_api_file::bind_shader(ShaderKind kind, TextBuffer* shader)
{
    // Returns before the keyword is written, which would otherwise stand without a shader.
    if (!shader)
        return;
    write_binding(kind);
    write_buffer(*shader);
    write_indented("\n");
}

void orvScene_api_file::bind_shader_id(ShaderKind kind, int32_t number)
{
    write_binding(kind);
    write_plain("%d\n", number);
}

// Saves the outer capture flag, buffer and key form, all of which end_shader pops. The old flag
// must be pushed before the new one is set.
void orvScene_api_file::enter_shader(bool captured)
{
    capture_stack.push(capture);
    buffer_stack.push(current);
    push_form(false);
    capture = captured;
}

bool orvScene_api_file::begin_shader(const char* name, const char* type)
{
    enter_shader(name == nullptr);
    // A named shader goes to the file even when it begins inside a capture.
    if (name)
        return open_block("#define shader ", {name, type});

    // Growing a deque at its end does not move the existing elements, so earlier handles stay
    // valid.
    current = &buffers.emplace_back();
    indent_stack.push(indent);
    // Captured text is stored from column zero, since write_buffer indents it where it is
    // inserted.
    indent = 0;
    return open_block("", {type});
}

bool orvScene_api_file::begin_numbered_shader(const char* type, uint32_t number)
{
    enter_shader(false);
    // Written by hand because open_block would quote the type: number 5 gives `#define shader 5
    // type {`. The depth is raised to match close_block in end_shader.
    write_indented("#define shader %d %s {\n", static_cast<int32_t>(number), type);
    ++indent;
    return true;
}

void orvScene_api_file::end_shader()
{
    // Still describes the shader being closed, so it has to be read before capture_stack is
    // popped.
    if (capture) {
        --indent;
        // No line break follows, so whoever inserts the buffer can put a comma or a newline right
        // after the brace.
        write_indented("}");
        indent = indent_stack.pop();
    } else {
        close_block();
    }
    named = named_stack.pop();
    buffer_stack.pop(); // not restored: the caller has yet to ask for the finished buffer
    capture = capture_stack.pop();
}

bool orvScene_api_file::set(const char* key, ParamType type, const void* value)
{
    // In a named block an Int gives `key 4`, elsewhere `"key" 4,`. A shader number takes the
    // quoted form everywhere.
    const bool quoted = !named || type == ShaderRef;
    if (!quoted)
        write_indented("%s", key);
    else if (type == ShaderRef)
        write_bare_name(key);
    else
        write_name(key);
    emit(" ");
    write_value(type, dereferenced(type, value));
    emit(quoted ? ",\n" : "\n");
    return true;
}

bool orvScene_api_file::set_shader_id(const char* key, int32_t number)
{
    write_name(key);
    write_plain(" ! %d,\n", number);
    return true;
}

bool orvScene_api_file::set_shader(const char* key, TextBuffer* shader)
{
    // A null handle drops the whole parameter, key included, and still counts as success.
    if (shader) {
        write_name(key);
        write_plain(" ! ");
        write_buffer(*shader);
        write_indented(",\n");
    }
    return true;
}

bool orvScene_api_file::begin_array(const char* key)
{
    write_name(key);
    write_plain(" [\n");
    ++indent;
    // Starts the first line; array_element indents only the lines after it.
    write_indentation();
    array_count = 0;
    array_words.clear();
    return true;
}

void orvScene_api_file::array_element(ParamType type, const void* value)
{
    // Other types are written as text at once, even when binary arrays are on.
    if (binary_arrays && (type == Float3 || type == Float || type == Int)) {
        // The block starts with its count, so the words wait for end_array.
        uint32_t words[3];
        const size_t count = type == Float3 ? 3 : 1;
        // Copies bits without converting, so a float keeps its exact value.
        std::memcpy(words, value, count * sizeof(uint32_t));
        array_words.insert(array_words.end(), words, words + count);
        array_letter = binary_letter(type);
        return;
    }

    // Points go two to a line, everything else six. For points, the element at count 1 follows a
    // comma and the one at count 2 starts a new line.
    const int32_t per_line = type == Float3 ? 2 : 6;
    if (array_count % per_line != 0) {
        write_plain(", ");
    } else if (array_count > 0) {
        write_plain(",\n");
        write_indentation();
    }
    write_value(type, dereferenced(type, value));
    ++array_count;
}

void orvScene_api_file::end_array()
{
    // The count is in 32-bit words, not elements: two Float3 values give a count of 6 and 24
    // bytes. An empty array gets no block.
    if (binary_arrays && !array_words.empty())
        write_binary_block(array_letter, static_cast<uint32_t>(array_words.size()), array_words.data(),
                           array_words.size() * sizeof(uint32_t));
    array_words.clear();
    write_plain(" ],\n");
    --indent;
}
