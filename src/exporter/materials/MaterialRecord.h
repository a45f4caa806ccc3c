#pragma once

#include "common/Failures.h"
#include "max/Material.h"
#include "model/GenericMaterial.h"

#include <memory>

inline constexpr int NoChannel = -1;

// The material of one group of faces, and where that group finds its texture coordinates.
struct MaterialRecord {
    MaterialRecord(Mtl* hostMaterial, TimeValue time, Failures& failures)
        : hostMaterial(hostMaterial), time(time), failures(failures)
    {}

    // A mesh has only one set of coordinates. The specular map never supplies it.
    int TextureChannel() const
    {
        for (const int channel : {diffuseChannel, opacityChannel, bumpChannel}) {
            if (channel >= 0)
                return channel;
        }
        return NoChannel;
    }

    Matrix3 uvTransform;
    Mtl* hostMaterial;
    int diffuseChannel = NoChannel;
    int opacityChannel = NoChannel;
    int bumpChannel = NoChannel;
    int specularChannel = NoChannel;
    std::shared_ptr<orv::GenericMaterial> material;
    std::string name; // only for a material made from the wire colour
    TimeValue time;
    Failures& failures; // of the action that converts it
};
