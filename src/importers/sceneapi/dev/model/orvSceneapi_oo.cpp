/*
 * Wraps the low-level scene api in typed calls. The overloads of set choose the parameter type
 * from the C++ type of the value, and the array versions go through set_array. The object also
 * hands out the running numbers for shaders and objects, which other nodes use to refer to them.
 * The calls use the api pointer without a check, so an api has to be present first.
 */
#include "model/orvSceneapi_oo.h"

#include <stdexcept>

namespace orv {
namespace {

constexpr const char* Banner = "Zephrel SceneApi oo 8.0.72  (built Wed Oct 25 12:33:20 2017)";
constexpr int32_t FormatVersion = 9;

} // namespace

orvSceneapi_oo::orvSceneapi_oo(LightFactory& provider) : api_(provider.api())
{
    // A provider without an api gives an object with no session and no header; attach can supply
    // the api later.
    if (!api_)
        return;
    provider.begin_session(this);
    api_->print(Banner);
    api_->version(FormatVersion);
}

void orvSceneapi_oo::attach(orvScene_api* api)
{
    api_ = api;
    // Numbering starts again with the new api, so numbers handed out earlier must not be used with
    // it.
    shader_counter = 0;
    object_counter = 0;
}

int64_t orvSceneapi_oo::next_object_id()
{
    // Incremented before use, so the first object after attach gets 1.
    api_->set_id(++object_counter);
    return object_counter;
}

void orvSceneapi_oo::write(LightNode& node)
{
    node.write(*this);
}

void orvSceneapi_oo::progress(const std::string& label, float value)
{
    api_->progress(label.c_str(), value);
}

void orvSceneapi_oo::begin_group(const std::string& name)
{
    api_->begin_group(name.c_str(), true);
}

void orvSceneapi_oo::end_group()
{
    api_->end_group();
}

int32_t orvSceneapi_oo::begin_numbered_shader(const std::string& type)
{
    // The new number stays with the caller: shaders begun later raise the counter but do not
    // change numbers already returned.
    api_->begin_numbered_shader(type.c_str(), ++shader_counter);
    return shader_counter;
}

void orvSceneapi_oo::end_shader()
{
    api_->end_shader();
}

void orvSceneapi_oo::set(const std::string& /*key*/, const char* /*value*/)
{
    // This overload exists to catch string literals. Without it a literal would convert to bool
    // rather than to std::string and be written as a flag. Callers pass a std::string, for example
    // "perspective"s.
    throw std::invalid_argument("const char * are deprecated");
}

void orvSceneapi_oo::set(const std::string& key, const std::string& value)
{
    api_->set(key.c_str(), ParamType::String, value.c_str());
}

// A bare pointer means exactly three values, which the caller must provide. Passing an Rgb itself
// instead of its data() would pick the span overload and write a Float array.
void orvSceneapi_oo::set(const std::string& key, const float* triple)
{
    api_->set(key.c_str(), ParamType::Float3, triple);
}

void orvSceneapi_oo::set(const std::string& key, const double* triple)
{
    api_->set(key.c_str(), ParamType::Double3, triple);
}

// Literals decide the type as well: 25.0 comes here, 25.0f goes to Float and 25 to Int.
void orvSceneapi_oo::set(const std::string& key, double value)
{
    api_->set(key.c_str(), ParamType::Double, &value);
}

void orvSceneapi_oo::set(const std::string& key, float value)
{
    api_->set(key.c_str(), ParamType::Float, &value);
}

void orvSceneapi_oo::set(const std::string& key, int32_t value)
{
    api_->set(key.c_str(), ParamType::Int, &value);
}

void orvSceneapi_oo::set(const std::string& key, bool value)
{
    // The flag is handed over as a 32-bit 0 or 1, not as a C++ bool.
    const int32_t word = value ? 1 : 0;
    api_->set(key.c_str(), ParamType::Bool, &word);
}

void orvSceneapi_oo::set(const std::string& key, std::span<const Matrix4d> list)
{
    // The matrices are passed on as one run of doubles, so the array type must not add padding.
    static_assert(sizeof(Matrix4d) == 16 * sizeof(double));
    set_array(key, ParamType::Matrix4, list.data(), list.size());
}

void orvSceneapi_oo::set(const std::string& key, std::span<const int32_t> list)
{
    set_array(key, ParamType::Int, list.data(), list.size());
}

void orvSceneapi_oo::set(const std::string& key, std::span<const float> list)
{
    set_array(key, ParamType::Float, list.data(), list.size());
}

void orvSceneapi_oo::set(const std::string& key, std::span<const double> list)
{
    set_array(key, ParamType::Double, list.data(), list.size());
}

void orvSceneapi_oo::set_triples(const std::string& key, std::span<const float> list)
{
    // The count is in triples: 12 floats give 4. A remainder is cut off, so 7 floats give 2 and
    // the last one is not written.
    set_array(key, ParamType::Float3, list.data(), list.size() / 3);
}

void orvSceneapi_oo::set_array(const std::string& key, ParamType element, const void* data, size_t count)
{
    // The count is in elements of the given type, not in scalars, and is narrowed to 32 bits.
    const ArrayRef array{data, static_cast<uint32_t>(count)};
    api_->set(key.c_str(), array_of(element), &array);
}

void orvSceneapi_oo::transform(const Matrix4d& matrix)
{
    transform(matrix, false);
}

void orvSceneapi_oo::transform(const Matrix4d& matrix, bool replace)
{
    // Replacing goes through set_transform; the one-argument overload above does not replace.
    if (replace)
        api_->set_transform(matrix.data());
    else
        api_->transform(matrix.data());
}

void orvSceneapi_oo::flags(uint32_t flags)
{
    api_->flags(flags);
}

orvScene_api* orvSceneapi_oo::api()
{
    return api_;
}

void orvSceneapi_oo::error(const std::string& text)
{
    api_->error(text.c_str());
}

} // namespace orv
