#pragma once

namespace orv {

class orvSceneapi_oo;

// A piece of a scene that writes itself.
class LightNode {
public:
    virtual void write(orvSceneapi_oo& oo) = 0;
    // Writes the node once as a definition, to which every later write only refers.
    virtual void define(orvSceneapi_oo& oo) = 0;
    virtual bool is_defined() const = 0;
    virtual ~LightNode() = default;
};

} // namespace orv
