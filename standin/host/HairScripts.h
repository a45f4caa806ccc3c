#pragma once

#include "host/Scene.h"

namespace standin {

// We run no MAXScript: this recognises the two hair scripts and does what they would. False for any other
// text.
bool RunHairScript(Scene& scene, WideView script);

} // namespace standin
