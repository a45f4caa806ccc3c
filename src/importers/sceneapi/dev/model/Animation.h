#pragma once

#include "model/LightNode.h"

namespace orv {

// A node that moves the block it is written into.
class Animation : public LightNode {};

} // namespace orv
