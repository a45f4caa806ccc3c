#pragma once

#include "materials/MaterialRecord.h"
#include "max/Mesh.h"

enum TextureSlot { DiffuseSlot = 0, BumpSlot = 1, SpecularSlot = 2, OpacitySlot = 3 };

// Makes the map, which may be null, that texture of the record's material, if the mesh has its channel.
void ExportTextureSlot(MaterialRecord& record, Mtl& material, const Mesh& mesh, Texmap* map,
                       TextureSlot slot);
