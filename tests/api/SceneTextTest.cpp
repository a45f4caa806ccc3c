/*
 * Pins the text that the scene writer produces for values, from single names and numbers to
 * arrays, long strings and indented blocks. WrittenValue sets one parameter under the key k and
 * cuts the value out of the line; Scalar and Array feed it from lists for the table-driven tests.
 * Flags pick the form: BinaryArrays turns some numeric arrays into blocks of raw bytes, and
 * NoIndent switches indentation off, which is why the last test clears the flags.
 */
#include "support/SceneText.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>

using enum ParamType;

namespace {

// The text between the key and the comma of a parameter.
std::string WrittenValue(ParamType type, const void* value, uint32_t flags = NoIndent | BinaryArrays)
{
    const std::string line = WriterText([&](orvScene_api& api) {
        api.set_flags(flags);
        EXPECT_TRUE(api.set("k", type, value));
    });
    EXPECT_TRUE(line.starts_with("\"k\" ") && line.ends_with(",\n")) << line;
    // The key, its quotes and a space take 4 characters and the ending takes 2, so a line of 7
    // characters leaves 1 for the value.
    return line.substr(4, line.size() - 6);
}

template <class T>
std::string Scalar(ParamType type, std::initializer_list<T> items)
{
    return WrittenValue(type, items.begin());
}

template <class T>
std::string Array(uint32_t flags, ParamType element, uint32_t count, const std::vector<T>& items)
{
    // The count is in elements, not in list items: 6 floats make 2 of Float3. It may also be lower
    // than the list, which lets one list serve several lengths.
    const ArrayRef array{items.data(), count};
    return WrittenValue(array_of(element), &array, NoIndent | flags);
}

} // namespace

TEST(SceneText, NamesAreQuotedUnlessTheyWouldBreakTheLine)
{
    // A quote, a line break or a byte such as 0xe9 turns the whole name into xX and two hex digits
    // per byte. Backslash, percent sign and tab stay as they are.
    const std::pair<const char*, const char*> cases[] = {
        {"", R"("")"},    {"a b\\", R"("a b\")"}, {"%s\t", "\"%s\t\""}, {"ab\"c", "xX61622263"},
        {"\xe9", "xXe9"}, {"a\n", "xX610a"},      {"\r", "xX0d"}};
    for (auto [name, text] : cases) {
        EXPECT_EQ(WrittenValue(String, name), text);
        EXPECT_EQ(WrittenValue(StringRef, &name), text);
    }
}

TEST(SceneText, EveryScalarHasItsForm)
{
    // A single Float that is NaN, infinite or FLT_MAX becomes -1, yet the value just below FLT_MAX
    // and the infinity inside a Float3 are kept. 1e39 is beyond the float range: Matrix4 narrows
    // it to inf, while Double3 keeps it.
    const std::pair<std::string, const char*> cases[] = {
        {Scalar(Float, {0.1234567f}), "0.123457"},
        {Scalar(Float, {1e-7f}), "1e-07"},
        {Scalar(Float, {NAN}), "-1"},
        {Scalar(Float, {-INFINITY}), "-1"},
        {Scalar(Float, {FLT_MAX}), "-1"},
        {Scalar(Float, {std::nextafter(FLT_MAX, 0.0f)}), "3.40282e+38"},
        {Scalar(Float2, {1.f, 2.5f}), "1 2.5"},
        {Scalar(Float3, {1.f, 2.f, INFINITY}), "1 2 inf"},
        {Scalar(Float4, {1.f, 2.f, 3.f, 4.f}), "1 2 3 4"},
        {Scalar(Float4Alt, {1.f, 2.f, 3.f, 4.f}), "1 2 3 4"},
        {Scalar(Double, {0x1p130}), "1361129467683753853853498429727072845824.0000000000000000"},
        {Scalar(Double3, {0.5, 1e39, -2.0}), "0.5 1e+39 -2"},
        {Scalar(Int, {-7}), "-7"},
        {Scalar(Int2, {1, 2}), "1 2"},
        {Scalar(Int3, {1, 2, 3}), "1 2 3"},
        {Scalar(Int4, {1, 2, 3, 4}), "1 2 3 4"},
        {Scalar(Bool, {2}), "on"},
        {Scalar(Bool, {0}), "off"},
        {Scalar<double>(Matrix4, {1e39, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15}),
         "inf 1 2 3 4 5 6 7 8 9 10 11 12 13 14 15"}};
    for (const auto& [written, expected] : cases)
        EXPECT_EQ(written, expected);
}

TEST(SceneText, ATypeWithoutAFormWritesItsKeyAlone)
{
    // The line is then the quoted key, a space, the comma and the line break, 6 characters in all,
    // so the cut leaves nothing.
    const int32_t value = 1;
    for (const uint32_t code :
         {0, 8, 11, 12, 19, 22, 0x2000, 0x4000, 0x8008, 0x800e, 0x800f, 0x8012, 0x18000})
        EXPECT_EQ(WrittenValue(static_cast<ParamType>(code), &value), "") << code;
}

TEST(SceneText, NumericArraysAreBinaryBlocks)
{
    using namespace std::string_literals;
    // A block starts with the bytes 1, 2, 3 and a type letter, then a four-byte count, lowest byte
    // first, and the data: 258 becomes 2, 1, 0, 0. NaN and infinity go in unchanged. The s suffix
    // keeps the zero bytes, at which a plain literal would end.
    const std::pair<std::string, std::string> cases[] = {
        {Array<int32_t>(BinaryArrays, Int, 0, {}), "\1\2\3i\0\0\0\0"s},
        {Array<int32_t>(BinaryArrays, ShaderRef, 1, {258}), "\1\2\3i\1\0\0\0\2\1\0\0"s},
        {Array<float>(BinaryArrays, Float3, 2, {1, 2, 3, 4, 5, 6}), Block<float>('c', {1, 2, 3, 4, 5, 6})},
        {Array<float>(BinaryArrays, Float, 2, {NAN, INFINITY}), Block<float>('f', {NAN, INFINITY})},
        {Array<double>(BinaryArrays, Double, 1, {1e39}), Block<double>('r', {1e39})}};
    for (const auto& [written, block] : cases)
        EXPECT_EQ(written, "[ " + block + "] ");
}

TEST(SceneText, TextArraysBreakAfterEveryEighthIndex)
{
    const std::vector<int32_t> numbers = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17};
    std::vector<double> matrices(32, 0.0);
    matrices[0] = 1e39;
    // For numbers, a line break follows the items at index 8 and 16, so 9 items end with one
    // before the bracket. Strings and matrices break after each item. NaN and 1e39 become -1 in
    // Float and Double arrays. Float4, Double3, Bool, String and Matrix4 stay text even with
    // BinaryArrays.
    const std::pair<std::string, const char*> cases[] = {
        {Array(0, Int, 0, numbers), "[ ] "},
        {Array(0, Int, 9, numbers), "[ 1,2,3,4,5,6,7,8,9 \n] "},
        {Array(0, Int, 11, numbers), "[ 1,2,3,4,5,6,7,8,9,\n10,11 ] "},
        {Array(0, ShaderRef, 17, numbers), "[ 1,2,3,4,5,6,7,8,9,\n10,11,12,13,14,15,16,17 \n] "},
        {Array<float>(0, Float, 2, {NAN, 2}), "[ -1,2 ] "},
        {Array<float>(0, Float3, 2, {1, 2, 3, 4, 5, 6}), "[ 1 2 3,4 5 6 ] "},
        {Array<double>(0, Double, 2, {1e39, 0.5}), "[ -1.0000000000000000,0.5000000000000000 ] "},
        {Array<float>(BinaryArrays, Float4, 2, {1, 2, 3, 4, 5, 6, 7, 8}), "[ 1 2 3 4,5 6 7 8 ] "},
        {Array<double>(BinaryArrays, Double3, 2, {1, 2, 3, 4, 5, 6}), "[ 1 2 3,4 5 6 ] "},
        {Array<int32_t>(BinaryArrays, Bool, 2, {2, 0}), "[ 1,0 ] "},
        {Array<const char*>(BinaryArrays, String, 2, {"a", "\""}), "[ \"a\",\nxX22 \n] "},
        {Array<const char*>(BinaryArrays, StringRef, 1, {"a"}), "[ \"a\" \n] "},
        {Array(BinaryArrays, Matrix4, 2, matrices),
         "[ 1e+39 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 ,\n0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 \n] "}};
    for (const auto& [written, expected] : cases)
        EXPECT_EQ(written, expected);
}

TEST(SceneText, ALongTextIsWrittenWhole)
{
    const std::string text(3 << 20, 'x');
    const std::string written = WriterText([&](orvScene_api& api) {
        api.print(text.c_str());
        api.begin_shader(nullptr, "t");
        api.set("k", String, text.c_str());
        api.end_shader();
        api.bind_shader(ShaderKind::Surface, api.current_buffer());
    });
    // EXPECT_EQ would print megabytes on a failure.
    EXPECT_TRUE(written == "#print \"" + text + "\"\nsurface \"t\" {\n\"k\" \"" + text + "\",\n}\n");
}

TEST(SceneText, IndentationFollowsTheBlocksOnceItIsSwitchedOn)
{
    const int32_t one = 1;
    const std::string written = WriterText([&](orvScene_api& api) {
        api.set_flags(0);
        api.begin_group("g", true);
        api.begin_object("o", true);
        api.raw("a\nb\n");
        api.begin_geometry("t");
        api.set("k", Int, &one);
        api.set("\"", Int, &one);
        api.set("r", ShaderRef, &one);
        api.end_geometry();
        for (const char* type : {"text", "\""}) {
            api.begin_shader(nullptr, type);
            api.set("k", Int, &one);
            api.end_shader();
            api.bind_shader(ShaderKind::Surface, api.current_buffer());
        }
        api.end_object();
        api.end_group();
    });
    // Names in hex and the ShaderRef line carry no indentation. The captured "text" shader brings
    // its own, which leaves the gap after surface.
    EXPECT_EQ(written, "\ngroup \"g\" {\n object \"o\" {\n  a\n  b\n"
                       "  geometry \"t\" {\n   \"k\" 1,\nxX22 1,\n\"r\" 1,\n  }\n"
                       "  surface   \"text\" {\n   \"k\" 1,\n  }  \n"
                       "  surface xX22 {\n \"k\" 1,\n}  \n"
                       " }\n}\n");
}
