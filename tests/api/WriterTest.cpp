/*
 * Checks the statements of orvScene_api_file by comparing the whole text that a function leaves
 * behind. The open block decides whether a parameter is written bare, as k 1, or quoted with a
 * comma, and closing some blocks sets the form for what follows. A shader begun without a name is
 * captured in a TextBuffer instead of being written, and reaches the text when bind_shader or
 * set_shader receives that buffer.
 */
#include "support/SceneText.h"

#include <gtest/gtest.h>

using enum ParamType;
using Api = orvScene_api_file;

namespace {

const int32_t One = 1;

// Makes the form in force visible, since the same call gives different text from block to block.
void Probe(Api& api)
{
    api.set("k", Int, &One);
}

// The null name is what sends the text into a buffer; current_buffer still returns that buffer
// after end_shader, for the caller to bind.
TextBuffer* Captured(Api& api, const char* type)
{
    api.begin_shader(nullptr, type);
    Probe(api);
    api.end_shader();
    return api.current_buffer();
}

} // namespace

TEST(Writer, EachBlockHasItsHeadAndItsParameterForm)
{
    // The value same marks a block that leaves the form as it was outside, so the wanted text
    // depends on whether a group surrounds it.
    const std::string bare = "k 1\n", quoted = "\"k\" 1,\n", same;
    // Here inside is the form between begin and end, and after is the one that follows the closing
    // brace. Options in a group, for example, write bare parameters, and what comes after them is
    // quoted although the group's own form is bare.
    const struct {
        std::function<bool(Api&)> begin;
        std::function<void(Api&)> end;
        std::string head, inside, after;
    } cases[] = {
        {[](Api& a) { return a.begin_group("n", true); }, &Api::end_group, "\ngroup \"n\"", bare, same},
        {[](Api& a) { return a.begin_group("n", false); }, &Api::end_group, "\n#define group \"n\"", bare,
         same},
        {[](Api& a) { return a.begin_object("n", true); }, &Api::end_object, "object \"n\"", bare, same},
        {[](Api& a) { return a.begin_object("n", false); }, &Api::end_object, "#define object \"n\"", bare,
         same},
        {[](Api& a) { return a.begin_geometry("t"); }, &Api::end_geometry, "geometry \"t\"", quoted, same},
        {[](Api& a) { return a.begin_animation("t", "n"); }, [](Api& a) { EXPECT_FALSE(a.end_animation()); },
         "animation \"t\" \"n\"", quoted, same},
        {[](Api& a) { return a.begin_load("m"); }, &Api::end_load, "load \"m\"", same, same},
        {&Api::begin_options, &Api::end_options, "\noptions", bare, quoted},
        {[](Api& a) { return a.begin_camera("n"); }, &Api::end_camera, "\ncamera \"n\"", bare, quoted},
        {[](Api& a) { return a.begin_camera(nullptr); }, &Api::end_camera, "\ncamera", bare, quoted},
        {[](Api& a) { return a.modify_camera("n"); }, &Api::end_camera, "#modify \ncamera \"n\"", bare,
         quoted},
        {&Api::begin_image, &Api::end_image, "\nimage", bare, quoted},
        {[](Api& a) { return a.begin_output("a", "b", "c"); }, &Api::end_output, R"(output "a" "b" "c")",
         quoted, bare},
        {[](Api& a) { return a.begin_light("n"); }, &Api::end_light, "\nlight \"n\"", same, same},
        {[](Api& a) { return a.begin_accel("n"); }, &Api::end_accel, "\naccel \"n\"", quoted, same},
        {[](Api& a) { return a.begin_matrix("n"); }, &Api::end_matrix, "#define matrix \"n\"", same, same},
        {[](Api& a) { return a.begin_material("n", true); }, &Api::end_material, "material \"n\"", same,
         same},
        {[](Api& a) { return a.begin_material("n", false); }, &Api::end_material, "\n#define material \"n\"",
         same, same},
        {[](Api& a) { return a.begin_shader("n", "t"); }, &Api::end_shader, R"(#define shader "n" "t")",
         quoted, same},
        {[](Api& a) { return a.begin_numbered_shader("t", 4); }, &Api::end_shader, "#define shader 4 t",
         quoted, same}};

    // The form outside is quoted at top level and bare in a group, so running each block in both
    // tells a form it sets from one it inherits.
    for (const bool inGroup : {false, true}) {
        const auto form = [&](const std::string& wanted) {
            return wanted != same ? wanted : inGroup ? bare : quoted;
        };
        for (const auto& block : cases) {
            const std::string written = WriterText([&](Api& api) {
                if (inGroup)
                    api.begin_group("g", true);
                EXPECT_TRUE(block.begin(api));
                Probe(api);
                block.end(api);
                Probe(api);
            });
            EXPECT_EQ(written, (inGroup ? "\ngroup \"g\" {\n" : "") + block.head + " {\n" +
                                   form(block.inside) + "}\n" + form(block.after));
        }
    }
}

TEST(Writer, TopLevelBlocksAreRefusedInsideEachOtherAndInsideAnObject)
{
    const std::string written = WriterText([](Api& api) {
        api.begin_object("o", true);
        EXPECT_FALSE(api.begin_camera("c"));
        EXPECT_FALSE(api.begin_options());
        // Refused, yet its #modify is already in the text and ends up in front of options.
        EXPECT_FALSE(api.modify_camera("c"));
        api.end_camera(); // writes nothing, but forgets the object
        EXPECT_TRUE(api.begin_options());
        EXPECT_FALSE(api.begin_image());
        // No brace is written, but the options are forgotten: the probe comes out quoted, not bare
        // as inside options.
        api.end_image();
        Probe(api);
    });
    EXPECT_EQ(written, "object \"o\" {\n#modify \noptions {\n\"k\" 1,\n");
}

TEST(Writer, EachStatementHasItsText)
{
    // Static, so that the lambdas can use it without a capture. 1e39 is too large for a float:
    // transform writes inf, while scale keeps 1e+39.
    static const double matrix[] = {1e39, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 0.5};
    // The percent signs show that texts are not used as formats. Odd arguments have a fixed
    // result: version -1 becomes 8, an icon with -1 gets no bytes, and shader kind 7 falls back to
    // surface after a remark.
    const std::pair<std::function<void(Api&)>, const char*> cases[] = {
        {[](Api& a) { a.transform(matrix); }, "transform inf 1 2 3 4 5 6 7 8 9 10 11 12 13 14 0.5\n"},
        {[](Api& a) { a.set_transform(matrix); }, "set transform inf 1 2 3 4 5 6 7 8 9 10 11 12 13 14 0.5\n"},
        {[](Api& a) { a.scale(matrix, matrix + 1, matrix + 2); }, "scale 1e+39 1 2\n"},
        {[](Api& a) { a.rotate(matrix + 1, matrix + 2, matrix + 3); }, "rotate 1 2 3\n"},
        {[](Api& a) { a.translate(matrix + 3, matrix + 2, matrix + 1); }, "translate 3 2 1\n"},
        {[](Api& a) { a.material_ref("m"); }, "material \"m\"\n"},
        {[](Api& a) { a.attribute("n", "v"); }, "attribute \"n\" \"v\"\n"},
        {[](Api& a) { a.raw("%d"); }, "%d"},
        {[](Api& a) { a.version(-1); }, "version 8\n\n"},
        {[](Api& a) { a.progress("p", 0.25f); }, "progress \"p\" 0.250\n\n"},
        {[](Api& a) { a.icon("x", -1); }, "icon bX\n"},
        {[](Api& a) { a.set_blob("k", "\0\xff", 2); }, "k bX00ff\n"},
        {[](Api& a) { a.set_id(~0u); }, "id 4294967295\n"},
        {[](Api& a) { a.flags(0x80000000); }, "flags 2147483648\n"},
        {&Api::render, "\nrender\n"},
        {[](Api& a) { a.print("100% \"so\""); }, "#print \"100% \"so\"\"\n"},
        {[](Api& a) { a.error("%s"); }, "#error \"%s\"\n"},
        {[](Api& a) { a.set_shader_id("k", 3); }, "\"k\" ! 3,\n"},
        {[](Api& a) { a.bind_shader_id(ShaderKind::Shadow, 3); }, "shadow 3\n"},
        {[](Api& a) { a.bind_shader_id(ShaderKind::Volume, 3); }, "volume 3\n"},
        {[](Api& a) { a.bind_shader_id(ShaderKind{7}, 3); }, "// assuming surface shader\nsurface 3\n"},
        {[](Api& a) { a.bind_shader(ShaderKind::ReflectionMap, Captured(a, "t")); },
         "reflection map \"t\" {\n\"k\" 1,\n}\n"},
        {[](Api& a) { a.set_shader("s", Captured(a, "t")); }, "\"s\" ! \"t\" {\n\"k\" 1,\n},\n"}};
    for (const auto& [call, text] : cases)
        EXPECT_EQ(WriterText(call), text);
}

TEST(Writer, OperationsOfTheLinkOnlyAnswer)
{
    const std::string written = WriterText([](Api& api) {
        api.reserved_1();
        api.reserved_58();
        // Each call must return false, since the first true would end the chain and fail the test.
        EXPECT_FALSE(api.connect("127.0.0.1", 1, 1) || api.disconnect() || api.reserved_4() ||
                     api.reserved_64());
        EXPECT_EQ(api.reserved_query_51(), 10);
        EXPECT_EQ(api.reserved_query_52(), 10);
        EXPECT_EQ(api.reserved_query_53(), 0);
    });
    EXPECT_EQ(written, "");
}

TEST(Writer, AShaderReferenceIsQuotedEvenInAGroup)
{
    const std::string written = WriterText([](Api& api) {
        api.begin_group("g", true);
        api.set("k", ShaderRef, &One);
    });
    EXPECT_EQ(written, "\ngroup \"g\" {\n\"k\" 1,\n");
}

TEST(Writer, ACaptureResumesAfterADefinitionAndKeepsItsBytes)
{
    const std::string written = WriterText([](Api& api) {
        EXPECT_EQ(api.current_buffer(), nullptr);
        api.begin_shader(nullptr, "outer");
        TextBuffer* outer = api.current_buffer();
        // A named shader goes straight to the output even while outer is being captured, so its
        // text comes first; end_shader then returns to the outer buffer.
        api.begin_shader("n", "t");
        api.end_shader();
        // Written as a binary block, whose zero bytes would cut the text short if the capture were
        // handled as a C string.
        const ArrayRef array{&One, 1};
        api.set("a", array_of(Int), &array);
        api.end_shader();
        // Later captures must not disturb the outer buffer, which is still to be bound.
        for (int i = 0; i < 100; ++i)
            Captured(api, "later");
        api.bind_shader(ShaderKind::Surface, outer);
    });
    EXPECT_EQ(written,
              "#define shader \"n\" \"t\" {\n}\nsurface \"outer\" {\n" + ArrayLine("a", 'i', {1}) + "}\n");
}

TEST(Writer, AMissingBufferWritesNoText)
{
    const std::string written = WriterText([](Api& api) {
        TextBuffer* none = nullptr;
        // Binding or setting a null buffer writes nothing at all, while a ShaderText parameter
        // keeps its key and comma, and an array its brackets.
        api.bind_shader(ShaderKind::Surface, none);
        api.set_shader("s", none);
        api.set("k", ShaderText, &none);
        api.begin_array("a");
        api.array_element(ShaderText, &none);
        api.end_array();

        api.begin_shader(nullptr, "t");
        // With the capture gone, the next parameter is dropped, and the two end calls leave a
        // single brace.
        api.pop_buffer();
        EXPECT_EQ(api.current_buffer(), nullptr);
        api.set("\"", Int, &One);
        api.end_shader();
        api.end_group();
        Probe(api);
    });
    EXPECT_EQ(written, "\"k\" ,\n\"a\" [\n ],\n}\n\"k\" 1,\n");
}

TEST(Writer, StreamedArraysBufferNumbersAndWriteTheRestAtOnce)
{
    using Elements = std::vector<std::pair<ParamType, const void*>>;
    const float triple[] = {1, 2, 3};
    const char* text = "b";
    // In binary form the numbers keep their bits: a float 1 followed by an Int gives an i block
    // with 0x3f800000 and 1. Strings stay text. In text form a full line holds 6 numbers, as 6 of
    // Int or 2 of Float3.
    const std::tuple<uint32_t, Elements, std::string> cases[] = {
        {BinaryArrays, {}, ""},
        {BinaryArrays, {{Float3, triple}}, Block<float>('c', {1, 2, 3})},
        {BinaryArrays, {{Float, triple}, {Int, &One}}, Block('i', {0x3f800000, 1})},
        {BinaryArrays, {{String, "a"}, {StringRef, &text}}, R"("a", "b")"},
        {0, Elements(7, {Int, &One}), "1, 1, 1, 1, 1, 1,\n1"},
        {0, Elements(3, {Float3, triple}), "1 2 3, 1 2 3,\n1 2 3"}};
    for (const auto& [flags, elements, body] : cases) {
        const std::string written = WriterText([&](Api& api) {
            api.set_flags(NoIndent | flags);
            // The second round fails if anything of the first array is left over.
            for (int round = 0; round < 2; ++round) {
                api.begin_array("k");
                for (const auto& [type, value] : elements)
                    api.array_element(type, value);
                api.end_array();
            }
        });
        const std::string once = "\"k\" [\n" + body + " ],\n";
        EXPECT_EQ(written, once + once);
    }
}

TEST(Writer, AnEmptyArrayInACaptureReadsNothingThroughItsPointer)
{
    const std::string written = WriterText([](Api& api) {
        // The pointer leads to text, not to an int32_t, and the count of 0 forbids reading it.
        const ArrayRef empty{"not an element", 0};
        api.begin_shader(nullptr, "t");
        api.set("a", array_of(Int), &empty);
        api.end_shader();
        api.bind_shader(ShaderKind::Surface, api.current_buffer());
    });
    EXPECT_EQ(written, "surface \"t\" {\n" + ArrayLine<int32_t>("a", 'i', {}) + "}\n");
}
