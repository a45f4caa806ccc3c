#pragma once

#include "model/orvSceneapi_oo.h"

#include <utility>

namespace orv {

// Has the renderer load one of its modules, with a block of options.
class LightModule : public LightNode {
public:
    void write(orvSceneapi_oo& oo) override
    {
        oo.api()->begin_load(name.c_str());
        write_options(oo);
        oo.api()->end_load();
    }
    void define(orvSceneapi_oo& /*oo*/) override {}
    bool is_defined() const override { return false; }
    virtual void write_options(orvSceneapi_oo& oo) = 0;

protected:
    explicit LightModule(std::string name) : name(std::move(name)) {}

private:
    std::string name;
};

} // namespace orv
