#pragma once

#include "max/Interface.h"

// The host's own copy: were it shared with the plug-in, a wrong number there would pass every test.
namespace standin {

namespace family {
inline constexpr FamilyId Node = 1, Geometry = 0x10, Camera = 0x20, Light = 0x30, Shape = 0x40, Helper = 0x50,
                          ParamBlock = 0x82, Material = 0xc00, Map = 0xc10, Attribute = 0x1160,
                          Utility = 0x10e0;
}

namespace classid {
inline constexpr Class_ID Mesh{9, 0}, Spline{10, 0}, Omni{0x1011, 0}, Photometric{0x30331006, 0x02454bd3},
    Sky{0x7bf61478, 0x522e4705}, Standard{2, 0}, Bitmap{0x240, 0}, Checker{0x200, 0}, Other{0x7fffffff, 0};
}

inline constexpr InterfaceId LayerManagerId{0x77ff1709, 0x19186e96};

} // namespace standin
