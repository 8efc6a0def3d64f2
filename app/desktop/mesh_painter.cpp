/*
 * Draws meshes and sprites of a 3D scene on a flat canvas without a depth buffer. Paint lets
 * AddMesh and AddSprite project everything into triangles_, sorts that list and sends it to the
 * canvas as one batch, so the drawing order alone decides what hides what. The member vectors are
 * refilled rather than recreated, which lets them reuse their memory from frame to frame.
 */
#include "app/desktop/mesh_painter.h"

#include <algorithm>
#include <cmath>

#include "engine/present/mesh_filter.h"
#include "engine/present/mesh_renderer.h"
#include "engine/present/sprite_renderer.h"
#include "engine/space/camera.h"

namespace app {

namespace {

// Points from the surface towards the light, mostly from above. Its unit length makes the dot
// product below the cosine of the angle.
const glm::vec3 kLight = glm::normalize(glm::vec3(-0.3f, 1.0f, 0.45f));

engine::Color Shade(const engine::Color& color, const glm::vec3& normal) {
    // Faces turned away from the light keep 0.62 of their colour and those facing it straight on
    // get all of it. Alpha is not touched.
    float light = 0.62f + 0.38f * std::max(0.0f, glm::dot(normal, kLight));
    return {color.r * light, color.g * light, color.b * light, color.a};
}

}  // namespace

void MeshPainter::Paint(const std::vector<engine::MeshRenderer*>& meshes,
                        const std::vector<engine::SpriteRenderer*>& sprites,
                        const engine::Camera& camera, SdlCanvas& canvas, int windowHeight) {
    triangles_.clear();
    for (const engine::MeshRenderer* mesh : meshes) AddMesh(*mesh, camera, windowHeight);
    for (const engine::SpriteRenderer* sprite : sprites) AddSprite(*sprite, camera, windowHeight);
    if (triangles_.empty()) return;
    // Sorting order first, then far to near.
    std::stable_sort(triangles_.begin(), triangles_.end(),
                     [](const Triangle& x, const Triangle& y) {
                         if (x.order != y.order) return x.order < y.order;
                         // Nearer triangles come later and cover farther ones. On a tie the stable
                         // sort keeps the order of adding, so meshes stay below sprites.
                         return x.depth > y.depth;
                     });
    batch_.clear();
    for (const auto& t : triangles_) batch_.insert(batch_.end(), {t.a, t.b, t.c});
    canvas.Triangles(batch_);
}

void MeshPainter::AddMesh(const engine::MeshRenderer& renderer, const engine::Camera& camera,
                          int windowHeight) {
    const engine::MeshFilter* filter = renderer.filter();
    const engine::Mesh* mesh = filter ? filter->mesh().get() : nullptr;
    if (!mesh || mesh->empty()) return;
    auto material = renderer.sharedMaterial();
    engine::Color base = material ? material->color() : engine::Color::White();
    glm::mat4 toWorld = renderer.transform().localToWorldMatrix();
    // The inverse transpose keeps normals perpendicular to their surface when the object is scaled
    // unevenly; the plain matrix would tilt them.
    glm::mat3 normalToWorld = glm::transpose(glm::inverse(glm::mat3(toWorld)));

    screen_.resize(mesh->vertices.size());
    for (std::size_t i = 0; i < mesh->vertices.size(); ++i) {
        glm::vec3 s =
            camera.WorldToScreenPoint(glm::vec3(toWorld * glm::vec4(mesh->vertices[i], 1)));
        // The camera counts y from the bottom and the canvas from the top: 700 in a window 720
        // high becomes 20. The depth stays in z for the near test and the sorting.
        screen_[i] = {s.x, float(windowHeight) - s.y, s.z};
    }
    // The bound skips an incomplete group of indices at the end.
    for (std::size_t t = 0; t + 2 < mesh->triangles.size(); t += 3) {
        auto i0 = mesh->triangles[t], i1 = mesh->triangles[t + 1], i2 = mesh->triangles[t + 2];
        const glm::vec3 &p0 = screen_[i0], &p1 = screen_[i1], &p2 = screen_[i2];
        // A triangle with even one corner at or before the near plane is left out whole, since
        // nothing here clips it.
        if (p0.z <= camera.nearClip || p1.z <= camera.nearClip || p2.z <= camera.nearClip) continue;
        glm::vec3 normal(0, 1, 0);
        // The three corner normals are summed, and normalizing makes dividing by three needless. A
        // mesh without normals is lit as if facing up.
        if (!mesh->normals.empty())
            normal = glm::normalize(normalToWorld *
                                    (mesh->normals[i0] + mesh->normals[i1] + mesh->normals[i2]));
        engine::Color color = base;
        if (!mesh->colors.empty()) {
            // The first corner's colour stands for the whole triangle, so faces come out flat
            // without gradients.
            const auto& v = mesh->colors[i0];
            color = {color.r * v.r, color.g * v.g, color.b * v.b, color.a * v.a};
        }
        color = Shade(color, normal);
        // Sorted by the mean depth of the corners: 4, 5 and 9 give 6. Large or crossing triangles
        // are thus ordered just approximately.
        triangles_.push_back({(p0.z + p1.z + p2.z) / 3,
                              renderer.sortingOrder(),
                              {p0.x, p0.y, color},
                              {p1.x, p1.y, color},
                              {p2.x, p2.y, color}});
    }
}

// Shows the sprite as a plain square facing the screen, in its colour and without a texture.
void MeshPainter::AddSprite(const engine::SpriteRenderer& sprite, const engine::Camera& camera,
                            int windowHeight) {
    engine::Bounds bounds = sprite.worldBounds();
    glm::vec3 centre = camera.WorldToScreenPoint(bounds.center);
    glm::vec3 edge = camera.WorldToScreenPoint(bounds.center + glm::vec3(bounds.extents.x, 0, 0));
    if (centre.z <= camera.nearClip) return;
    // Half the side is the projected distance from the centre to the edge along x: 400 and 412
    // give a square 24 pixels wide. The minimum keeps distant sprites at 4 pixels.
    float half = std::max(2.0f, std::abs(edge.x - centre.x));
    float x = centre.x, y = float(windowHeight) - centre.y;
    engine::Color color = sprite.color();
    CanvasVertex a{x - half, y - half, color}, b{x + half, y - half, color},
        c{x + half, y + half, color}, d{x - half, y + half, color};
    // Both halves carry the same order and depth, so the stable sort keeps them next to each
    // other.
    triangles_.push_back({centre.z, sprite.sortingOrder(), a, b, c});
    triangles_.push_back({centre.z, sprite.sortingOrder(), a, c, d});
}

}  // namespace app
