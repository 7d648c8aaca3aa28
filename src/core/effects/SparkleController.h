#pragma once

#include "engine/ui/Element.h"

/// One sparkle: it grows and brightens over the first half of its life, and shrinks and fades over the second.
class Sparkle : public Element {
public:
    /// `spawnPosition` counts from the middle of the parent.
    void Spawn(Vector2 spawnPosition);

private:
    void Update() override;
    void Show(float brightness);

    float lifeSpan = 0;
    float timer = 0;
    float targetScale = 0;
};

/// Makes three sparkles twinkle in a ring around the middle of its item.
class SparkleController : public Element {
public:
    /// The least and the greatest distance from the middle along each axis.
    Vector2 minMaxXOffset{20, 90};
    Vector2 minMaxYOffset{20, 70};

private:
    void Start() override;
    Routine Twinkle();

    std::vector<Ref<Sparkle>> sparkles;
};
