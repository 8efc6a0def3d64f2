/*
 * Stores shader parameters in a Material by name or by number and reads them back. Each parameter
 * has a kind, and reading it as another kind gives the empty value for the kind asked for. Names
 * map to ids shared by all materials, so either form reaches the same parameter.
 */
#include "engine/present/material.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

TEST(Material, NamedParametersKeepTheirKinds) {
    Material material("Pin", Color::Red());
    material.SetInt("_FadeEffect", 1);
    material.SetFloat("_FillRate", 0.25f);
    material.SetColor("_TopColor", Color::Blue());
    material.SetTexture("_MainTex", "bead");

    EXPECT_EQ(material.name(), "Pin");
    EXPECT_EQ(material.color(), Color::Red());
    EXPECT_EQ(material.GetInt("_FadeEffect"), 1);
    EXPECT_FLOAT_EQ(material.GetFloat("_FillRate"), 0.25f);
    EXPECT_EQ(material.GetColor("_TopColor"), Color::Blue());
    EXPECT_EQ(material.GetTexture("_MainTex"), "bead");
    // The check is by name alone, whatever the kind.
    for (const char* name : {"_FadeEffect", "_FillRate", "_TopColor", "_MainTex"})
        EXPECT_TRUE(material.HasProperty(name)) << name;
}

TEST(Material, UnsetParametersReadAsEmpty) {
    Material material;
    EXPECT_FALSE(material.HasProperty("_ShineLocation"));
    EXPECT_EQ(material.GetInt("_ShineLocation"), 0);
    EXPECT_EQ(material.GetFloat("_ShineLocation"), 0.0f);
    // A missing colour reads as clear, not as white or black.
    EXPECT_EQ(material.GetColor("_ShineLocation"), Color::Clear());
    EXPECT_EQ(material.GetTexture("_ShineLocation"), "");
    // A parameter set as an int is not a float.
    material.SetInt("_FadeEffect", 3);
    EXPECT_EQ(material.GetFloat("_FadeEffect"), 0.0f);
}

TEST(Material, PropertyIdsAreStableAndMatchNames) {
    int id = Material::PropertyToId("_ShineLocation");
    EXPECT_EQ(Material::PropertyToId("_ShineLocation"), id);
    EXPECT_NE(Material::PropertyToId("_FillRate"), id);
    EXPECT_EQ(Material::PropertyName(id), "_ShineLocation");
    // An id that was never handed out has an empty name.
    EXPECT_EQ(Material::PropertyName(-1), "");

    Material material;
    // Written by id and read by name below, which works only if both lead to the same slot.
    material.SetFloat(id, 1.5f);
    EXPECT_FLOAT_EQ(material.GetFloat("_ShineLocation"), 1.5f);
    EXPECT_TRUE(material.HasProperty(id));
}

TEST(Material, CopiesAreIndependent) {
    Material original("Pin", Color::Red());
    original.SetInt("_FadeEffect", 0);
    // Copying takes the parameters along by value, so the changes to the copy leave the original
    // at 0 and red.
    Material copy = original;
    copy.SetInt("_FadeEffect", 1);
    copy.SetColor(Color::Green());
    EXPECT_EQ(original.GetInt("_FadeEffect"), 0);
    EXPECT_EQ(original.color(), Color::Red());
}

}  // namespace
}  // namespace engine
