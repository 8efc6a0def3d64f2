#pragma once
// A triangle mesh as plain data, with builders for the simple shapes the board needs and a
// merge of many placed meshes into one.
//
// Conventions: triangles list three vertex indices each; for every triangle (a, b, c),
// cross(b - a, c - a) points to its front side, the side its normals face. Normals, colours and
// uvs are either empty or one per vertex.

#include <cstdint>
#include <glm/glm.hpp>
#include <string>
#include <vector>

#include "engine/present/color.h"
#include "engine/space/bounds.h"

namespace engine {

class Mesh {
public:
    struct Placed {
        const Mesh* mesh = nullptr;  // skipped when null
        glm::mat4 transform{1.0f};   // from the mesh's space into the merged mesh's space
    };

    std::string name;
    std::vector<glm::vec3> vertices;
    std::vector<glm::vec3> normals;
    std::vector<Color> colors;
    std::vector<glm::vec2> uvs;
    std::vector<std::uint32_t> triangles;

    std::size_t vertexCount() const { return vertices.size(); }
    std::size_t triangleCount() const { return triangles.size() / 3; }
    bool empty() const { return vertices.empty(); }
    void Clear();

    // The box around the vertices, in the mesh's own space (zero at the origin when empty).
    Bounds bounds() const;
    // True when the attribute lists fit the vertices and every index names a vertex.
    bool IsValid() const;

    // A width x height rectangle in the x-y plane, centred on the origin, facing -z.
    static Mesh Quad(float width = 1, float height = 1);
    // A box of the given size centred on the origin, four vertices per face for flat shading.
    static Mesh Box(const glm::vec3& size = glm::vec3(1));
    // A disc in the x-y plane, centred on the origin, facing +z.
    static Mesh Disc(float radius = 0.5f, int segments = 16);
    // A closed cylinder along z, centred on the origin, with smooth sides and flat caps.
    static Mesh Cylinder(float radius = 0.5f, float height = 1, int segments = 16);

    // One mesh holding every part moved by its transform: vertices in the parts' order, indices
    // offset accordingly, normals turned with the transform. Parts without colours get white and
    // parts without uvs get (0, 0) when any part has them. A mirroring transform keeps the
    // triangles facing outwards.
    static Mesh Merge(const std::vector<Placed>& parts);
};

}  // namespace engine
