#pragma once

#include "api/LightFactory.h"
#include "model/LightNode.h"
#include "model/Values.h"

#include <span>
#include <string>

namespace orv {

// The object layer: typed parameters and running numbers on top of a provider's api.
class orvSceneapi_oo {
public:
    // Opens the scene: the provider's preamble, the banner and the format version.
    explicit orvSceneapi_oo(LightFactory& provider);
    virtual ~orvSceneapi_oo() = default;

    // Moves to another api and restarts the numbering.
    virtual void attach(orvScene_api* api);
    virtual int64_t next_object_id();
    virtual void write(LightNode& node);
    virtual void progress(const std::string& label, float value);
    virtual void begin_group(const std::string& name);
    virtual void end_group();
    virtual int32_t begin_numbered_shader(const std::string& type);
    virtual void end_shader();

    // Throws. Without it a string literal would silently pick the bool overload.
    virtual void set(const std::string& key, const char* value);
    virtual void set(const std::string& key, const std::string& value);
    virtual void set(const std::string& key, const float* triple);
    virtual void set(const std::string& key, const double* triple);
    virtual void set(const std::string& key, double value);
    virtual void set(const std::string& key, float value);
    virtual void set(const std::string& key, int32_t value);
    virtual void set(const std::string& key, bool value);
    virtual void set(const std::string& key, std::span<const Matrix4d> list);
    virtual void set(const std::string& key, std::span<const int32_t> list);
    virtual void set(const std::string& key, std::span<const float> list);
    virtual void set(const std::string& key, std::span<const double> list);
    virtual void set_triples(const std::string& key, std::span<const float> list);

    virtual void transform(const Matrix4d& matrix);
    virtual void transform(const Matrix4d& matrix, bool replace);
    virtual void flags(uint32_t flags);
    virtual orvScene_api* api();

    void error(const std::string& text);

private:
    void set_array(const std::string& key, ParamType element, const void* data, size_t count);

    orvScene_api* api_ = nullptr;
    int32_t shader_counter = 0;
    int32_t object_counter = 0;
};

} // namespace orv
