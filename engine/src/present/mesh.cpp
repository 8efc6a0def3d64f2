/*
 * Builds simple meshes, checks them and merges several into one. The shapes are put together from
 * AddQuadFace and AddCap, which append to the mesh they are given and offset their indices by the
 * vertices already there. Normals, colours and uvs are optional, but one that is present needs an
 * entry per vertex. Triangles are wound counter-clockwise as seen from the side they face.
 */
#include "engine/present/mesh.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace engine {

namespace {

// Four vertices corner, corner+u, corner+v, corner+u+v and two triangles facing normal.
void AddQuadFace(Mesh& mesh, const glm::vec3& corner, const glm::vec3& u, const glm::vec3& v,
                 const glm::vec3& normal) {
    auto base = static_cast<std::uint32_t>(mesh.vertices.size());
    const glm::vec3 corners[4] = {corner, corner + u, corner + v, corner + u + v};
    const glm::vec2 uvs[4] = {{0, 0}, {1, 0}, {0, 1}, {1, 1}};
    for (int i = 0; i < 4; ++i) {
        mesh.vertices.push_back(corners[i]);
        mesh.normals.push_back(normal);
        mesh.uvs.push_back(uvs[i]);
    }
    // The first order winds each triangle from v to u, so it faces along cross(v, u); if that
    // points away from the normal, the flipped order is used. Callers can thus pass u and v in
    // either order. For Quad, y cross x is -z, which matches its normal, so the first order is
    // taken.
    bool vThenU = glm::dot(glm::cross(v, u), normal) > 0;
    const std::uint32_t order[6] = {0, 2, 1, 2, 3, 1};
    const std::uint32_t flipped[6] = {0, 1, 2, 2, 1, 3};
    for (std::uint32_t index : vThenU ? order : flipped) mesh.triangles.push_back(base + index);
}

glm::vec2 RingPoint(int i, int segments) {
    double angle = 2 * std::numbers::pi * i / segments;
    return {static_cast<float>(std::cos(angle)), static_cast<float>(std::sin(angle))};
}

// A disc at height z facing +z (up true) or -z.
void AddCap(Mesh& mesh, float radius, float z, int segments, bool up) {
    // The centre is the first vertex added and the rim follows it, so rim point i has index centre
    // + 1 + i.
    auto centre = static_cast<std::uint32_t>(mesh.vertices.size());
    glm::vec3 normal(0, 0, up ? 1.0f : -1.0f);
    mesh.vertices.emplace_back(0, 0, z);
    mesh.normals.push_back(normal);
    mesh.uvs.emplace_back(0.5f, 0.5f);
    for (int i = 0; i < segments; ++i) {
        glm::vec2 p = RingPoint(i, segments);
        mesh.vertices.emplace_back(p.x * radius, p.y * radius, z);
        mesh.normals.push_back(normal);
        // Maps the unit circle into the texture square: -1 becomes 0 and 1 becomes 1, whatever the
        // radius.
        mesh.uvs.push_back(glm::vec2(0.5f) + p * 0.5f);
    }
    for (int i = 0; i < segments; ++i) {
        std::uint32_t a = centre + 1 + i;
        // The modulo closes the ring: with 8 segments the last triangle joins rim point 7 to rim
        // point 0.
        std::uint32_t b = centre + 1 + (i + 1) % segments;
        // Counter-clockwise around +z faces +z.
        mesh.triangles.insert(mesh.triangles.end(), {centre, up ? a : b, up ? b : a});
    }
}

}  // namespace

void Mesh::Clear() {
    vertices.clear();
    normals.clear();
    colors.clear();
    uvs.clear();
    triangles.clear();
}

Bounds Mesh::bounds() const {
    // Without vertices there is no first point to start from, so the default Bounds is returned.
    if (vertices.empty()) return Bounds{};
    glm::vec3 low = vertices.front(), high = vertices.front();
    for (const glm::vec3& v : vertices) {
        low = glm::min(low, v);
        high = glm::max(high, v);
    }
    return Bounds::FromMinMax(low, high);
}

bool Mesh::IsValid() const {
    std::size_t n = vertices.size();
    // An optional array is either left empty or matches the vertices one to one.
    auto fits = [n](std::size_t size) { return size == 0 || size == n; };
    if (!fits(normals.size()) || !fits(colors.size()) || !fits(uvs.size())) return false;
    if (triangles.size() % 3 != 0) return false;
    return std::all_of(triangles.begin(), triangles.end(),
                       [n](std::uint32_t index) { return index < n; });
}

Mesh Mesh::Quad(float width, float height) {
    Mesh mesh;
    mesh.name = "Quad";
    // Centred on the origin in the xy plane and facing -z.
    AddQuadFace(mesh, {-width / 2, -height / 2, 0}, {width, 0, 0}, {0, height, 0}, {0, 0, -1});
    return mesh;
}

Mesh Mesh::Box(const glm::vec3& size) {
    Mesh mesh;
    mesh.name = "Box";
    glm::vec3 half = size * 0.5f;
    for (int axis = 0; axis < 3; ++axis) {
        // Taking the next two axes in cyclic order makes u cross v point along +axis. The winding
        // is therefore right for one side only, and AddQuadFace flips it for the other.
        int uAxis = (axis + 1) % 3, vAxis = (axis + 2) % 3;
        for (float side : {1.0f, -1.0f}) {
            glm::vec3 normal(0), u(0), v(0), corner(0);
            normal[axis] = side;
            u[uAxis] = size[uAxis];
            v[vAxis] = size[vAxis];
            corner[axis] = side * half[axis];
            corner[uAxis] = -half[uAxis];
            corner[vAxis] = -half[vAxis];
            // Each face gets its own four vertices, 24 in all, because a corner shared by three
            // faces could not hold three flat normals.
            AddQuadFace(mesh, corner, u, v, normal);
        }
    }
    return mesh;
}

Mesh Mesh::Disc(float radius, int segments) {
    Mesh mesh;
    mesh.name = "Disc";
    // Fewer than three segments would enclose no area, so three is the least.
    AddCap(mesh, radius, 0, std::max(segments, 3), true);
    return mesh;
}

Mesh Mesh::Cylinder(float radius, float height, int segments) {
    segments = std::max(segments, 3);
    Mesh mesh;
    mesh.name = "Cylinder";
    float bottom = -height / 2, top = height / 2;
    // The side: segments + 1 columns so the seam can carry u = 0 and u = 1.
    for (int i = 0; i <= segments; ++i) {
        // The last column wraps to ring point 0, so it lies exactly on the first and rounding
        // leaves no gap; only its u differs.
        glm::vec2 p = RingPoint(i % segments, segments);
        float u = static_cast<float>(i) / segments;
        for (float z : {bottom, top}) {
            mesh.vertices.emplace_back(p.x * radius, p.y * radius, z);
            mesh.normals.emplace_back(p.x, p.y, 0);
            mesh.uvs.emplace_back(u, z == bottom ? 0.0f : 1.0f);
        }
    }
    for (std::uint32_t i = 0; i < static_cast<std::uint32_t>(segments); ++i) {
        // Each column adds its bottom vertex and then its top, so column i sits at 2i and 2i + 1.
        // This counts from 0 and so needs the side to be the first thing in the mesh.
        std::uint32_t b0 = 2 * i, t0 = b0 + 1, b1 = b0 + 2, t1 = b0 + 3;
        mesh.triangles.insert(mesh.triangles.end(), {b0, b1, t0, t0, b1, t1});
    }
    // The caps have rim vertices of their own, since their normals point along z while those of
    // the side point outwards. With 16 segments that makes 34 side vertices and 17 for each cap.
    AddCap(mesh, radius, top, segments, true);
    AddCap(mesh, radius, bottom, segments, false);
    return mesh;
}

Mesh Mesh::Merge(const std::vector<Placed>& parts) {
    Mesh merged;
    // A first pass finds which optional arrays any part has. If one part has them, the others are
    // filled in with zero normals, white or zero uvs, so that the arrays stay in step with the
    // vertices.
    bool anyNormals = false, anyColors = false, anyUvs = false;
    for (const Placed& part : parts) {
        if (!part.mesh) continue;
        anyNormals |= !part.mesh->normals.empty();
        anyColors |= !part.mesh->colors.empty();
        anyUvs |= !part.mesh->uvs.empty();
    }
    for (const Placed& part : parts) {
        if (!part.mesh) continue;
        const Mesh& mesh = *part.mesh;
        // Indices count from the part's own first vertex, so they are shifted by what is already
        // merged: after a part with 4 vertices, index 0 becomes 4.
        auto base = static_cast<std::uint32_t>(merged.vertices.size());
        glm::mat3 linear(part.transform);
        float determinant = glm::determinant(linear);
        // The inverse transpose keeps normals at right angles to the surface under uneven scaling:
        // with x doubled, (1, 1, 0) becomes (0.5, 1, 0) before it is normalized. A flattening
        // transform has no inverse, so the plain matrix stands in.
        glm::mat3 normalMatrix = determinant != 0 ? glm::transpose(glm::inverse(linear)) : linear;

        for (const glm::vec3& v : mesh.vertices)
            merged.vertices.push_back(glm::vec3(part.transform * glm::vec4(v, 1)));
        for (std::size_t i = 0; anyNormals && i < mesh.vertices.size(); ++i) {
            // Normals are read by vertex index, so a part that has them must have one for each
            // vertex, as IsValid checks.
            glm::vec3 n = mesh.normals.empty() ? glm::vec3(0) : normalMatrix * mesh.normals[i];
            float length = glm::length(n);
            // A zero normal, such as the filler above, is kept as it is to avoid dividing by zero.
            merged.normals.push_back(length > 0 ? n / length : n);
        }
        if (anyColors) {
            if (mesh.colors.empty())
                merged.colors.insert(merged.colors.end(), mesh.vertices.size(), Color::White());
            else
                merged.colors.insert(merged.colors.end(), mesh.colors.begin(), mesh.colors.end());
        }
        if (anyUvs) {
            if (mesh.uvs.empty())
                merged.uvs.insert(merged.uvs.end(), mesh.vertices.size(), glm::vec2(0));
            else
                merged.uvs.insert(merged.uvs.end(), mesh.uvs.begin(), mesh.uvs.end());
        }
        // A mirroring transform turns every triangle inside out; swapping two corners undoes it.
        bool mirrored = determinant < 0;
        // Indices left over after the last full group of three are dropped.
        for (std::size_t t = 0; t + 2 < mesh.triangles.size(); t += 3) {
            std::uint32_t a = mesh.triangles[t], b = mesh.triangles[t + 1],
                          c = mesh.triangles[t + 2];
            if (mirrored) std::swap(b, c);
            merged.triangles.insert(merged.triangles.end(), {base + a, base + b, base + c});
        }
    }
    return merged;
}

}  // namespace engine
