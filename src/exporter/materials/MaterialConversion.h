#pragma once

#include "materials/MaterialRecord.h"
#include "max/Mesh.h"
#include "max/Node.h"

// Both give the record its material. The mesh tells which map channels there are.
void ConvertMaterial(MaterialRecord& record, const Mesh& mesh, Mtl& material);

// For faces without a material, or with one that cannot be converted.
void ConvertWireColorMaterial(MaterialRecord& record, INode& node, int slot, Mtl* material);
