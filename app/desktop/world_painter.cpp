#include "app/desktop/world_painter.h"

#include <algorithm>
#include <cmath>

#include "engine/present/mesh_filter.h"
#include "engine/present/mesh_renderer.h"
#include "engine/present/particle_effect.h"
#include "engine/present/sprite_renderer.h"
#include "engine/scene/scene.h"
#include "engine/space/camera.h"

namespace app {

namespace {

const glm::vec3 kLight = glm::normalize(glm::vec3(-0.3f, 1.0f, 0.45f));

engine::Color Shade(const engine::Color& color, const glm::vec3& normal) {
    float light = 0.62f + 0.38f * std::max(0.0f, glm::dot(normal, kLight));
    return {color.r * light, color.g * light, color.b * light, color.a};
}

bool Drawable(const engine::Component& component) {
    return component.isActiveAndEnabled() && !component.gameObject().isDestroyPending();
}

}  // namespace

void WorldPainter::Paint(engine::Scene& scene, SdlCanvas& canvas, int windowHeight) {
    engine::Camera* camera = engine::Camera::main(scene);
    if (!camera) return;
    triangles_.clear();
    CollectMeshes(scene, *camera, windowHeight);
    CollectSprites(scene, *camera, windowHeight);
    CollectParticles(scene, *camera, windowHeight);
    // Sorting order first, then far to near.
    std::stable_sort(triangles_.begin(), triangles_.end(),
                     [](const Triangle& x, const Triangle& y) {
                         if (x.order != y.order) return x.order < y.order;
                         return x.depth > y.depth;
                     });
    batch_.clear();
    for (const auto& t : triangles_) {
        batch_.push_back(t.a);
        batch_.push_back(t.b);
        batch_.push_back(t.c);
    }
    canvas.Triangles(batch_);
}

void WorldPainter::CollectMeshes(engine::Scene& scene, const engine::Camera& camera,
                                 int windowHeight) {
    for (engine::MeshRenderer* renderer : scene.FindObjectsOfType<engine::MeshRenderer>()) {
        if (!Drawable(*renderer)) continue;
        const engine::MeshFilter* filter = renderer->filter();
        const engine::Mesh* mesh = filter ? filter->mesh().get() : nullptr;
        if (!mesh || mesh->empty()) continue;
        auto material = renderer->sharedMaterial();
        engine::Color base = material ? material->color() : engine::Color::White();
        glm::mat4 toWorld = renderer->transform().localToWorldMatrix();
        glm::mat3 normalToWorld = glm::transpose(glm::inverse(glm::mat3(toWorld)));

        std::vector<glm::vec3> screen(mesh->vertices.size());
        for (std::size_t i = 0; i < mesh->vertices.size(); ++i) {
            glm::vec3 world = glm::vec3(toWorld * glm::vec4(mesh->vertices[i], 1));
            glm::vec3 s = camera.WorldToScreenPoint(world);
            screen[i] = {s.x, float(windowHeight) - s.y, s.z};
        }
        for (std::size_t t = 0; t + 2 < mesh->triangles.size(); t += 3) {
            auto i0 = mesh->triangles[t], i1 = mesh->triangles[t + 1], i2 = mesh->triangles[t + 2];
            const glm::vec3 &p0 = screen[i0], &p1 = screen[i1], &p2 = screen[i2];
            if (p0.z <= camera.nearClip || p1.z <= camera.nearClip || p2.z <= camera.nearClip)
                continue;
            glm::vec3 normal(0, 1, 0);
            if (!mesh->normals.empty())
                normal = glm::normalize(
                    normalToWorld * (mesh->normals[i0] + mesh->normals[i1] + mesh->normals[i2]));
            engine::Color color = base;
            if (!mesh->colors.empty()) {
                const auto& v = mesh->colors[i0];
                color = {color.r * v.r, color.g * v.g, color.b * v.b, color.a * v.a};
            }
            color = Shade(color, normal);
            triangles_.push_back({(p0.z + p1.z + p2.z) / 3,
                                  renderer->sortingOrder(),
                                  {p0.x, p0.y, color},
                                  {p1.x, p1.y, color},
                                  {p2.x, p2.y, color}});
        }
    }
}

void WorldPainter::CollectSprites(engine::Scene& scene, const engine::Camera& camera,
                                  int windowHeight) {
    for (engine::SpriteRenderer* sprite : scene.FindObjectsOfType<engine::SpriteRenderer>()) {
        if (!Drawable(*sprite)) continue;
        engine::Bounds bounds = sprite->worldBounds();
        glm::vec3 centre = camera.WorldToScreenPoint(bounds.center);
        glm::vec3 edge =
            camera.WorldToScreenPoint(bounds.center + glm::vec3(bounds.extents.x, 0, 0));
        if (centre.z <= camera.nearClip) continue;
        float half = std::max(2.0f, std::abs(edge.x - centre.x));
        float x = centre.x, y = float(windowHeight) - centre.y;
        engine::Color color = sprite->color();
        CanvasVertex a{x - half, y - half, color}, b{x + half, y - half, color},
            c{x + half, y + half, color}, d{x - half, y + half, color};
        triangles_.push_back({centre.z, sprite->sortingOrder(), a, b, c});
        triangles_.push_back({centre.z, sprite->sortingOrder(), a, c, d});
    }
}

void WorldPainter::CollectParticles(engine::Scene& scene, const engine::Camera& camera,
                                    int windowHeight) {
    for (engine::ParticleEffect* effect : scene.FindObjectsOfType<engine::ParticleEffect>()) {
        if (!Drawable(*effect) || !effect->isPlaying()) continue;
        glm::vec3 centre = camera.WorldToScreenPoint(effect->position());
        if (centre.z <= camera.nearClip) continue;
        // A ring of sparks that grows as the burst plays.
        float t = effect->duration() > 0 ? float(effect->elapsed() / effect->duration()) : 0.5f;
        engine::Color color = effect->startColor().WithAlpha(1.0f - t);
        for (int i = 0; i < 12; ++i) {
            float angle = float(i) * 0.5236f;
            float r = 20.0f + 90.0f * t;
            float x = centre.x + r * std::cos(angle),
                  y = float(windowHeight) - centre.y + r * std::sin(angle);
            CanvasVertex a{x, y - 6, color}, b{x + 6, y, color}, c{x, y + 6, color},
                d{x - 6, y, color};
            triangles_.push_back({0, 1000, a, b, c});
            triangles_.push_back({0, 1000, a, c, d});
        }
    }
}

}  // namespace app
