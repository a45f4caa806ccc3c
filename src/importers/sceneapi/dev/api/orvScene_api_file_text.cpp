// The writer's lexical layer: how text, names and values become bytes.
#include "api/orvScene_api_file.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cfloat>
#include <cmath>
#include <utility>

using enum ParamType;

static_assert(std::endian::native == std::endian::little, "binary arrays go out as they lie in memory");

namespace {

struct BinaryArrayHeader {
    char mark[3];
    char letter;
    uint32_t count;
};
// The struct is written just as it lies in memory, so any padding would end up in the output.
static_assert(sizeof(BinaryArrayHeader) == 8);

// The format's stand-in for a number that a float cannot hold.
double finite_or_minus_one(double value)
{
    // NaN fails the comparison as well, so it becomes -1 together with the infinities and with
    // FLT_MAX itself.
    return std::abs(value) < FLT_MAX ? value : -1;
}

std::array<float, 16> matrix_to_floats(const double* matrix)
{
    std::array<float, 16> floats{};
    std::transform(matrix, matrix + 16, floats.begin(),
                   [](double value) { return static_cast<float>(value); });
    return floats;
}

// 0 for a type that has no array form.
size_t element_size(ParamType element)
{
    // Serves both as the stride through array data and as the test in write_value. A type added
    // here must also be one that write_scalar can print, unless write_array handles it separately.
    switch (element) {
    case Float:
    case Int:
    case Bool:
    case ShaderRef:
        return 4;
    case Double:
        return sizeof(double);
    case Float3:
        return 3 * sizeof(float);
    case Float4:
        return 4 * sizeof(float);
    case Double3:
        return 3 * sizeof(double);
    case Matrix4:
        return 16 * sizeof(double);
    case String:
    case StringRef:
        // String arrays hold pointers, whichever of the two types names them.
        return sizeof(const char*);
    default:
        return 0;
    }
}

bool breaks_line_after(uint32_t index)
{
    // The index starts at zero, so the first break comes after index 8: nine items on the first
    // line, then eight on each later one.
    return index > 0 && index % 8 == 0;
}

} // namespace

void orvScene_api_file::emit(std::string_view bytes)
{
    // Tested before capture, so without a target file captured buffers stay empty too.
    if (!target_file || bytes.empty())
        return;
    if (!capture)
        std::fwrite(bytes.data(), 1, bytes.size(), target_file);
    else if (current)
        current->data += bytes;
}

std::string_view orvScene_api_file::formatted(const char* format, std::va_list arguments)
{
    std::va_list again;
    // The first vsnprintf uses up the argument list, so a second pass needs its own copy.
    va_copy(again, arguments);
    // A negative result means a formatting error and is turned into empty text.
    const size_t length =
        std::max(0, std::vsnprintf(format_buffer.data(), format_buffer.size(), format, arguments));
    // Equal is already too small, because the terminator needs a byte: ten characters need a
    // buffer of eleven. On the first call the buffer is empty and this pass only measures.
    if (length >= format_buffer.size()) {
        format_buffer.resize(length + 1);
        std::vsnprintf(format_buffer.data(), format_buffer.size(), format, again);
    }
    va_end(again);
    return {format_buffer.data(), length};
}

// Puts spaces at the start and after each line break except a final one, whose next line is left
// to the next write. At depth 2, "a\nb\n" becomes "  a\n  b\n". Empty text yields the spaces
// alone, which is what write_indentation relies on.
std::string_view orvScene_api_file::indented(std::string_view text)
{
    if ((writer_flags & NoIndent) != 0 || indent <= 0)
        return text;
    indent_buffer.assign(indent, ' ');
    for (size_t i = 0; i < text.size(); ++i) {
        indent_buffer += text[i];
        if (text[i] == '\n' && i + 1 < text.size())
            indent_buffer.append(indent, ' ');
    }
    return indent_buffer;
}

void orvScene_api_file::write_plain(const char* format, ...)
{
    std::va_list arguments;
    va_start(arguments, format);
    emit(formatted(format, arguments));
    va_end(arguments);
}

void orvScene_api_file::write_indented(const char* format, ...)
{
    std::va_list arguments;
    va_start(arguments, format);
    emit(indented(formatted(format, arguments)));
    va_end(arguments);
}

void orvScene_api_file::write_indentation()
{
    emit(indented(""));
}

void orvScene_api_file::write_raw(const void* bytes, size_t count)
{
    // Marks the whole buffer, because spaces inserted after a payload byte that happens to equal a
    // line break would corrupt the data.
    if (capture && current && count > 0)
        current->binary = true;
    emit({static_cast<const char*>(bytes), count});
}

// Overwrites format_buffer, so the bytes passed in must not lie there.
void orvScene_api_file::write_hex(const char* prefix, std::string_view bytes)
{
    constexpr std::string_view digits = "0123456789abcdef";
    format_buffer = prefix;
    // Unsigned, so that bytes from 0x80 up give a valid index: 0xe9 yields e and 9.
    for (const unsigned char byte : bytes) {
        format_buffer += digits[byte >> 4];
        format_buffer += digits[byte & 15];
    }
    // Being raw, this marks a captured buffer as binary, so one hex name stops the whole buffer
    // from being indented later.
    write_raw(format_buffer.data(), format_buffer.size());
}

// A quote, a line break or a non-ASCII byte switches the whole name to unquoted hex: the UTF-8
// bytes c3 a9 become xXc3a9. Only the quoted form is indented.
void orvScene_api_file::write_name(const char* name)
{
    const std::string_view text = name;
    const auto is_safe = [](unsigned char c) { return c != '\n' && c != '\r' && c != '"' && c < 0x80; };
    if (std::all_of(text.begin(), text.end(), is_safe))
        write_indented("\"%s\"", name);
    else
        write_hex("xX", text);
}

void orvScene_api_file::write_bare_name(const char* name)
{
    // The name stands in the middle of a line, where indentation would only add stray spaces.
    const int32_t outer = std::exchange(indent, 0);
    write_name(name);
    indent = outer;
}

void orvScene_api_file::write_blob(const void* bytes, int32_t count)
{
    // Without the clamp a negative count would turn into a huge size. It gives a lone bX instead.
    write_hex("bX", {static_cast<const char*>(bytes), static_cast<size_t>(std::max(count, 0))});
}

void orvScene_api_file::write_buffer(const TextBuffer& buffer)
{
    if (buffer.binary)
        write_raw(buffer.data.data(), buffer.data.size());
    else
        emit(indented(buffer.data));
}

void orvScene_api_file::write_value(ParamType type, const void* value)
{
    const auto code = static_cast<uint32_t>(type);
    // array_of(Float) is 0x8003: the flag is set, and clearing it leaves 3, Float again.
    // ShaderText, 0x10000, does not contain the flag and goes out as a scalar.
    if ((code & ArrayFlag) == 0)
        return write_scalar(type, value);
    const auto element = static_cast<ParamType>(code & ~ArrayFlag);
    // An element type without an array form writes no value at all, though set still writes the
    // key and the line end.
    if (element_size(element) != 0)
        write_array(element, *static_cast<const ArrayRef*>(value));
}

void orvScene_api_file::write_scalar(ParamType type, const void* value)
{
    // Three views of one pointer; only the one that fits the type is read.
    const auto* f = static_cast<const float*>(value);
    const auto* d = static_cast<const double*>(value);
    const auto* i = static_cast<const int32_t*>(value);
    switch (type) {
    case Float:
        // Of the scalar cases, only this one replaces values that are not finite.
        return write_plain("%g", finite_or_minus_one(f[0]));
    case Float2:
        return write_plain("%g %g", f[0], f[1]);
    case Float3:
        return write_plain("%g %g %g", f[0], f[1], f[2]);
    case Float4:
    case Float4Alt:
        return write_plain("%g %g %g %g", f[0], f[1], f[2], f[3]);
    case Double:
        // Sixteen decimals, so 1.5 becomes 1.5000000000000000. The minimum width of 16 never adds
        // padding, as the shortest result has 18 characters.
        return write_plain("%16.16f", d[0]);
    case Double3:
        return write_plain("%g %g %g", d[0], d[1], d[2]);
    case Int:
    case ShaderRef:
        return write_plain("%d", i[0]);
    case Int2:
        return write_plain("%d %d", i[0], i[1]);
    case Int3:
        return write_plain("%d %d %d", i[0], i[1], i[2]);
    case Int4:
        return write_plain("%d %d %d %d", i[0], i[1], i[2], i[3]);
    case Bool:
        // Words here, but 1 and 0 inside an array.
        return emit(i[0] != 0 ? "on" : "off");
    case Matrix4: {
        const std::array<float, 16> m = matrix_to_floats(d);
        return write_plain("%g %g %g %g %g %g %g %g %g %g %g %g %g %g %g %g", m[0], m[1], m[2], m[3], m[4],
                           m[5], m[6], m[7], m[8], m[9], m[10], m[11], m[12], m[13], m[14], m[15]);
    }
    case String:
    case StringRef:
        return write_bare_name(static_cast<const char*>(value));
    case ShaderText:
        if (value) {
            // The inserted shader is indented by two whatever the current depth, and only if it is
            // text and indentation is on.
            const int32_t outer = std::exchange(indent, 2);
            write_buffer(*static_cast<const TextBuffer*>(value));
            indent = outer;
        }
        return;
    }
}

// 0 for a type whose arrays are always text.
char orvScene_api_file::binary_letter(ParamType element)
{
    switch (element) {
    case Float3:
        return 'c';
    case Float:
        return 'f';
    case Double:
        return 'r';
    case Int:
    case ShaderRef:
        return 'i';
    default:
        return 0;
    }
}

void orvScene_api_file::write_array(ParamType element, const ArrayRef& array)
{
    write_plain("[ ");
    // Types without a letter stay text even in binary mode. Float3 counts its components: ten
    // points give a count of 30 and 120 bytes, while ten doubles give 10 and 80.
    if (const char letter = binary_letter(element); binary_arrays && letter != 0)
        write_binary_block(letter, element == Float3 ? 3 * array.count : array.count, array.data,
                           array.count * element_size(element));
    else if (element == Matrix4)
        write_matrix_list(array);
    else if (element == String || element == StringRef)
        write_string_list(array);
    else
        write_number_list(element, array);
    write_plain("] ");
}

void orvScene_api_file::write_number_list(ParamType element, const ArrayRef& array)
{
    for (uint32_t i = 0; i < array.count; ++i) {
        const void* value = static_cast<const char*>(array.data) + i * element_size(element);
        // Handled here because write_scalar would print a double without the -1 replacement.
        if (element == Double)
            write_plain("%16.16f", finite_or_minus_one(*static_cast<const double*>(value)));
        else if (element == Bool)
            emit(*static_cast<const int32_t*>(value) != 0 ? "1" : "0");
        else
            write_scalar(element, value);
        // The last item is followed by a space instead of a comma, so three integers give `[ 1,2,3
        // ] `.
        emit(i + 1 < array.count ? "," : " ");
        if (breaks_line_after(i)) {
            write_plain("\n");
            write_indentation();
        }
    }
}

// One matrix to a line. The doubles are printed directly, without the narrowing to float that a
// single matrix goes through.
void orvScene_api_file::write_matrix_list(const ArrayRef& array)
{
    const auto* value = static_cast<const double*>(array.data);
    for (uint32_t i = 0; i < array.count; ++i) {
        write_indentation();
        for (int k = 0; k < 16; ++k)
            write_plain("%g ", *value++);
        emit(i + 1 < array.count ? ",\n" : "\n");
    }
}

void orvScene_api_file::write_string_list(const ArrayRef& array)
{
    for (uint32_t i = 0; i < array.count; ++i) {
        write_bare_name(static_cast<const char* const*>(array.data)[i]);
        emit(i + 1 < array.count ? "," : " ");
        if (breaks_line_after(i))
            write_indentation();
        write_plain("\n");
    }
}

// The count is in numbers and the size in bytes, so the caller must keep the two in step: four
// doubles are 4 and 32. With no payload the header still goes out.
void orvScene_api_file::write_binary_block(char letter, uint32_t count, const void* payload, size_t size)
{
    const BinaryArrayHeader header{{1, 2, 3}, letter, count};
    write_raw(&header, sizeof header);
    write_raw(payload, size);
}
