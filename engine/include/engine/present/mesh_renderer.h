#pragma once
// Draws the mesh of the MeshFilter on the same object with the renderer's materials
// (one material per slot).

#include "engine/present/renderer.h"

namespace engine {

class MeshFilter;

class MeshRenderer : public Renderer {
public:
    // The mesh's own box; a zero box at the origin when there is no filter or mesh.
    Bounds localBounds() const override;
    const MeshFilter* filter() const;
};

}  // namespace engine
