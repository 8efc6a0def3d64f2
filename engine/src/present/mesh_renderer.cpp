/*
 * Reads the mesh through the MeshFilter component and reports its bounds before any transform, or
 * a default Bounds without a filter or mesh.
 */
#include "engine/present/mesh_renderer.h"

#include "engine/present/mesh_filter.h"

namespace engine {

const MeshFilter* MeshRenderer::filter() const {
    return GetComponent<MeshFilter>();
}

Bounds MeshRenderer::localBounds() const {
    const MeshFilter* meshFilter = filter();
    if (!meshFilter || !meshFilter->mesh()) return Bounds{};
    return meshFilter->mesh()->bounds();
}

}  // namespace engine
