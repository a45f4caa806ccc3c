#pragma once

#include "host/Scene.h"
#include "host/reader/Field.h"

// The readers of a scene file's sections, for each other's use.
namespace standin {

// Null for null.
std::shared_ptr<Texmap> ReadMap(const Field& field);
void ReadMaterials(const Field& field, Scene& scene);
// The material with that key; null for null.
Mtl* ReadMaterialKey(const Field& field, Scene& scene);

std::shared_ptr<MeshObject> ReadMesh(const Field& field);
std::shared_ptr<MeshObject> ReadTorus(const Field& field);

// Null for null.
std::shared_ptr<Object> ReadObject(const Field& field);
std::shared_ptr<Shape> ReadHair(const Field& field);

} // namespace standin
