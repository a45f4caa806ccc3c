// The writer's life cycle, its blocks and its statements.
#include "api/orvScene_api_file.h"

#include <clocale>

orvScene_api_file::orvScene_api_file(std::FILE* target_file, bool binary_arrays)
    : target_file(target_file), binary_arrays(binary_arrays)
{
    // Copied into a string, because a later setlocale call may overwrite the text that this query
    // returned.
    if (const char* locale = std::setlocale(LC_NUMERIC, nullptr))
        saved_locale = locale;
    // printf takes its decimal point from this category: under a comma locale 0.5 would be written
    // as 0,5.
    std::setlocale(LC_NUMERIC, "C");
}

// The locale belongs to the whole process, so writers whose lives overlap must end in reverse
// order. Otherwise the first to go puts the old locale back while the other is still writing.
orvScene_api_file::~orvScene_api_file()
{
    if (!saved_locale.empty())
        std::setlocale(LC_NUMERIC, saved_locale.c_str());
}

// Only the head is indented. Each name is quoted and followed by a space, so "light " with the
// name key gives `light "key" {`. Names must not be null, because write_name measures them as C
// strings.
bool orvScene_api_file::open_block(const char* head, std::initializer_list<const char*> names)
{
    write_indented("%s", head);
    for (const char* name : names) {
        write_bare_name(name);
        write_plain(" ");
    }
    write_plain("{\n");
    ++indent;
    return true;
}

void orvScene_api_file::close_block()
{
    // Lowered before the brace is written, so that the brace lines up with the head of its block.
    --indent;
    write_indented("}\n");
}

// Saves the key form of the enclosing block before switching. Each end method that pops
// named_stack relies on its begin having come through here.
void orvScene_api_file::push_form(bool is_named)
{
    named_stack.push(named);
    named = is_named;
}

bool orvScene_api_file::enter_top_block(TopBlock block)
{
    // A refused block writes nothing and leaves all state as it was.
    if (top_block != TopBlock::NoBlock)
        return false;
    // These blocks go to the file, even if a shader capture was still on.
    capture = false;
    named = true;
    top_block = block;
    return true;
}

void orvScene_api_file::leave_top_block(TopBlock block)
{
    // The brace is written only if this very block is the open one, so an end after a refused
    // begin adds no stray brace.
    if (top_block == block)
        close_block();
    named = false;
    top_block = TopBlock::NoBlock;
}

bool orvScene_api_file::begin_group(const char* name, bool plain)
{
    write_plain("\n");
    // The prefix shares a line with the head: a definition starts `#define group "key" {`, a plain
    // group just `group "key" {`.
    if (!plain)
        write_indented("#define ");
    push_form(true);
    return open_block("group ", {name});
}

void orvScene_api_file::end_group()
{
    close_block();
    named = named_stack.pop();
}

bool orvScene_api_file::begin_object(const char* name, bool plain)
{
    push_form(true);
    // Makes begin_options, begin_camera and begin_image return false until end_object.
    top_block = TopBlock::ObjectBlock;
    return open_block(plain ? "object " : "#define object ", {name});
}

void orvScene_api_file::end_object()
{
    close_block();
    named = named_stack.pop();
    top_block = TopBlock::NoBlock;
}

bool orvScene_api_file::begin_geometry(const char* type)
{
    push_form(false);
    return open_block("geometry ", {type});
}

void orvScene_api_file::end_geometry()
{
    close_block();
    named = named_stack.pop();
}

bool orvScene_api_file::begin_animation(const char* type, const char* name)
{
    push_form(false);
    // The type is written ahead of open_block, whose head is then just the separating space:
    // `animation "type" "name" {`.
    write_indented("animation ");
    write_bare_name(type);
    return open_block(" ", {name});
}

bool orvScene_api_file::end_animation()
{
    close_block();
    named = named_stack.pop();
    // A constant, not a sign that closing failed.
    return false;
}

bool orvScene_api_file::begin_load(const char* module)
{
    // The key form is not touched here, so parameters inside follow the enclosing block. Lights,
    // materials and matrices work the same way.
    return open_block("load ", {module});
}

void orvScene_api_file::end_load()
{
    close_block();
}

bool orvScene_api_file::begin_options()
{
    // The && matters: open_block must not write a head when the block was refused.
    return enter_top_block(TopBlock::OptionsBlock) && open_block("\noptions ");
}

void orvScene_api_file::end_options()
{
    leave_top_block(TopBlock::OptionsBlock);
}

bool orvScene_api_file::begin_camera(const char* name)
{
    if (!enter_top_block(TopBlock::CameraBlock))
        return false;
    // A null name must not reach open_block, so an unnamed camera gets the plain head `camera {`.
    return name ? open_block("\ncamera ", {name}) : open_block("\ncamera ");
}

void orvScene_api_file::end_camera()
{
    leave_top_block(TopBlock::CameraBlock);
}

bool orvScene_api_file::modify_camera(const char* name)
{
    write_indented("#modify ");
    return begin_camera(name);
}

bool orvScene_api_file::begin_image()
{
    return enter_top_block(TopBlock::ImageBlock) && open_block("\nimage ");
}

void orvScene_api_file::end_image()
{
    leave_top_block(TopBlock::ImageBlock);
}

bool orvScene_api_file::begin_output(const char* a, const char* b, const char* c)
{
    // Set outright rather than stacked. end_output leaves it true, which is the form that
    // enter_top_block sets for the options block and its siblings.
    named = false;
    return open_block("output ", {a, b, c});
}

void orvScene_api_file::end_output()
{
    close_block();
    named = true;
}

bool orvScene_api_file::begin_light(const char* name)
{
    write_plain("\n");
    return open_block("light ", {name});
}

void orvScene_api_file::end_light()
{
    close_block();
}

bool orvScene_api_file::begin_accel(const char* name)
{
    push_form(false);
    return open_block("\naccel ", {name});
}

void orvScene_api_file::end_accel()
{
    close_block();
    named = named_stack.pop();
}

void orvScene_api_file::transform(const double* matrix)
{
    write_indented("transform ");
    // The sixteen doubles end up on one line, narrowed to float by write_scalar.
    write_scalar(ParamType::Matrix4, matrix);
    write_plain("\n");
}

void orvScene_api_file::set_transform(const double* matrix)
{
    write_indented("set transform ");
    write_scalar(ParamType::Matrix4, matrix);
    write_plain("\n");
}

// Each argument points to a single double, not to a vector of three, and none may be null. The
// same holds for rotate and translate.
void orvScene_api_file::scale(const double* x, const double* y, const double* z)
{
    write_indented("scale %g %g %g\n", *x, *y, *z);
}

void orvScene_api_file::rotate(const double* x, const double* y, const double* z)
{
    write_indented("rotate %g %g %g\n", *x, *y, *z);
}

void orvScene_api_file::translate(const double* x, const double* y, const double* z)
{
    write_indented("translate %g %g %g\n", *x, *y, *z);
}

bool orvScene_api_file::begin_matrix(const char* name)
{
    return open_block("#define matrix ", {name});
}

void orvScene_api_file::end_matrix()
{
    close_block();
}

bool orvScene_api_file::begin_material(const char* name, bool plain)
{
    if (!plain)
        write_indented("\n#define ");
    return open_block("material ", {name});
}

bool orvScene_api_file::material_ref(const char* name)
{
    write_indented("material ");
    write_bare_name(name);
    write_plain("\n");
    return true;
}

void orvScene_api_file::end_material()
{
    close_block();
}

void orvScene_api_file::attribute(const char* name, const char* value)
{
    write_indented("attribute ");
    write_bare_name(name);
    write_plain(" ");
    write_bare_name(value);
    write_plain("\n");
}

void orvScene_api_file::raw(const char* text)
{
    // Passed as an argument, not as the format, so a percent sign in the text stays literal.
    write_indented("%s", text);
}

void orvScene_api_file::set_flags(uint32_t flags)
{
    // Replaces all options at once, including the NoIndent default and the constructor's choice of
    // binary arrays. Passing 0x2 therefore turns binary arrays on and also turns indentation on;
    // passing 0 gives indented text arrays.
    writer_flags = flags;
    binary_arrays = (flags & BinaryArrays) != 0;
}

void orvScene_api_file::version(int32_t version)
{
    constexpr int32_t default_version = 8;
    write_indented("version %d\n\n", version == -1 ? default_version : version);
}

void orvScene_api_file::progress(const char* label, float value)
{
    write_indented("progress ");
    write_bare_name(label);
    write_plain(" %.3f\n\n", value);
}

void orvScene_api_file::icon(const void* bytes, int32_t length)
{
    // The qualified name bypasses virtual dispatch, so a subclass that overrides set_blob does not
    // change how icons are written.
    orvScene_api_file::set_blob("icon", bytes, length);
}

// The key goes out without quotes and the bytes as hex digits after bX, so two bytes 01 ff give
// `key bX01ff`.
void orvScene_api_file::set_blob(const char* key, const void* bytes, int32_t length)
{
    write_indented("%s ", key);
    write_blob(bytes, length);
    write_indented("\n");
}

void orvScene_api_file::set_id(uint32_t id)
{
    write_indented("id %u\n", id);
}

void orvScene_api_file::flags(uint32_t flags)
{
    write_indented("flags %u\n", flags);
}

bool orvScene_api_file::render()
{
    // Only puts the statement into the scene; nothing is rendered here, and the true result says
    // nothing about the output.
    write_indented("\nrender\n");
    return true;
}

void orvScene_api_file::write_message(const char* keyword, const char* text)
{
    write_indented("%s \"", keyword);
    write_indented("%s", text);
    write_plain("\"\n");
}

void orvScene_api_file::print(const char* text)
{
    write_message("#print", text);
}

void orvScene_api_file::error(const char* text)
{
    write_message("#error", text);
}
