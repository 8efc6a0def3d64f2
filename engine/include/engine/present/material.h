#pragma once
// Surface settings for drawing: a main colour and named int, float, colour and texture
// parameters that the front-end's shaders read. Materials are shared between renderers through
// std::shared_ptr; a renderer makes its own copy only when asked (Renderer::material()).
//
// Parameter names may be turned into ids once (PropertyToId) for code that sets them every frame.

#include <string>
#include <string_view>
#include <unordered_map>

#include "engine/present/color.h"

namespace engine {

class Material {
public:
    explicit Material(std::string name = "Material", Color color = Color::White())
        : name_(std::move(name)), color_(color) {}

    // The process-wide id of a parameter name; the same name always gives the same id.
    static int PropertyToId(std::string_view name);
    static const std::string& PropertyName(int id);

    const std::string& name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }

    const Color& color() const { return color_; }
    void SetColor(const Color& color) { color_ = color; }

    // Parameters exist once set. Reading one that was never set gives 0, a clear colour or an
    // empty texture name.
    void SetInt(std::string_view name, int value) { SetInt(PropertyToId(name), value); }
    void SetInt(int id, int value) { ints_[id] = value; }
    int GetInt(std::string_view name) const { return GetInt(PropertyToId(name)); }
    int GetInt(int id) const;

    void SetFloat(std::string_view name, float value) { SetFloat(PropertyToId(name), value); }
    void SetFloat(int id, float value) { floats_[id] = value; }
    float GetFloat(std::string_view name) const { return GetFloat(PropertyToId(name)); }
    float GetFloat(int id) const;

    void SetColor(std::string_view name, const Color& value) {
        colors_[PropertyToId(name)] = value;
    }
    Color GetColor(std::string_view name) const;

    // Textures by the name the front-end loads them under.
    void SetTexture(std::string_view name, std::string texture) {
        textures_[PropertyToId(name)] = std::move(texture);
    }
    std::string GetTexture(std::string_view name) const;

    // True when the parameter has been set as any kind.
    bool HasProperty(std::string_view name) const { return HasProperty(PropertyToId(name)); }
    bool HasProperty(int id) const;

private:
    std::string name_;
    Color color_;
    std::unordered_map<int, int> ints_;
    std::unordered_map<int, float> floats_;
    std::unordered_map<int, Color> colors_;
    std::unordered_map<int, std::string> textures_;
};

}  // namespace engine
