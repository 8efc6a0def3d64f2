#pragma once
// Holds the mesh an object draws; a MeshRenderer on the same object draws it. Meshes are
// shared: many pins point at one mesh.

#include <memory>

#include "engine/present/mesh.h"
#include "engine/scene/component.h"

namespace engine {

class MeshFilter : public Component {
public:
    MeshFilter() = default;
    explicit MeshFilter(std::shared_ptr<const Mesh> mesh) : mesh_(std::move(mesh)) {}

    const std::shared_ptr<const Mesh>& mesh() const { return mesh_; }
    void SetMesh(std::shared_ptr<const Mesh> mesh) { mesh_ = std::move(mesh); }

private:
    std::shared_ptr<const Mesh> mesh_;
};

}  // namespace engine
