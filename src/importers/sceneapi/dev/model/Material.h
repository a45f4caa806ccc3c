/*
 * Base for materials that are written in place or defined once and then referred to by name. A
 * derived class sets its shader type and implements write_shader, which is expected to finish with
 * bind_surface.
 */
#pragma once

#include "api/orvScene_api.h"
#include "model/LightNode.h"
#include "model/Values.h"

#include <string>
#include <utility>

namespace orv {

class Material : public LightNode {
public:
    void write(orvSceneapi_oo& oo) override;
    void define(orvSceneapi_oo& oo) override;
    bool is_defined() const override { return defined; }
    // Called with the material block already open; the override must not open or close it.
    virtual void write_shader(orvSceneapi_oo& oo) = 0;

    const std::string& shader_type() const { return shader_type_; }
    void set_shader_type(std::string type) { shader_type_ = std::move(type); }

protected:
    static constexpr Rgb InitialColor = {0.75f, 0.5f, 0.5f};

    explicit Material(std::string name) : name(std::move(name)) {}

    // Every network ends in one of these.
    static void bind_surface(orvScene_api& api, TextBuffer* shader);
    static void bind_surface(orvScene_api& api, int32_t number);

private:
    void write_block(orvSceneapi_oo& oo, bool plain);

    bool defined = false;
    std::string name;
    // Empty until a derived class sets it.
    std::string shader_type_;
};

} // namespace orv
