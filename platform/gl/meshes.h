// Geometry of the runtime's mesh kinds, built once on the CPU.
#pragma once
#include <cstdint>
#include <vector>

#include "engine/core/math.h"
#include "engine/runtime/render.h"

namespace sdlfe {

struct MeshVertex {
  core::Vec3 pos;
  core::Vec3 normal;
  core::Vec2 uv;
};

struct MeshData {
  std::vector<MeshVertex> vertices;
  std::vector<uint32_t> indices;  // triangles, front faces counter-clockwise on screen
};

// Every kind is centred on the object and one unit across (TileBody: unit
// footprint in x-z, height 1, with chamfered top edges and rounded corners).
MeshData MakeMesh(rt::MeshKind kind);

// Whether the mesh is closed, so back faces can be culled.
bool MeshIsClosed(rt::MeshKind kind);

}  // namespace sdlfe
