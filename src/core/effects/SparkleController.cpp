/*
 * Keeps three sparkles and reuses them. A routine respawns the idle ones at random spots, then
 * pauses for a random time. Each sparkle runs its own timer and goes inactive when its life ends,
 * which is what makes it free for the next round.
 */
#include "core/effects/SparkleController.h"

#include "engine/runtime/Random.h"
#include "engine/runtime/Templates.h"
#include "engine/runtime/Time.h"

namespace {

constexpr int PoolSize = 3;

// The sign is drawn apart from the distance: 20 to 90 gives -90 to -20 or 20 to 90, never the
// middle.
float RandomOffset(Vector2 minMax) {
    const float sign = Random::Range(0, 2) == 0 ? -1 : 1;
    return sign * Random::Range(minMax.x, minMax.y);
}

} // namespace

void Sparkle::Spawn(Vector2 spawnPosition) {
    timer = 0;
    lifeSpan = Random::Range(0.7f, 1.7f);
    targetScale = Random::Range(0.2f, 0.3f);
    SetOffset(spawnPosition);
    Show(0);
    SetActive(true);
}

void Sparkle::Update() {
    timer += Time::Delta;
    if (timer >= lifeSpan) return SetActive(false);
    // Rises from 0 to 1 at half-life and falls back: in a life of 1 s, both 0.25 s and 0.75 s give
    // 0.5 before easing.
    Show(Eased(Ease::InOutSine, 1 - std::abs(2 * timer / lifeSpan - 1)));
}

void Sparkle::Show(float brightness) {
    SetScale(brightness * targetScale);
    SetAlpha(brightness);
}

void SparkleController::Start() {
    while (sparkles.size() < PoolSize) {
        sparkles.push_back(Templates::Create<Sparkle>("Sparkle", &GetObject()));
        sparkles.back()->SetActive(false);
    }
    StartRoutine(Twinkle());
}

Routine SparkleController::Twinkle() {
    while (true) {
        for (const Ref<Sparkle>& sparkle : sparkles)
            if (sparkle && !sparkle->IsActive())
                sparkle->Spawn({RandomOffset(minMaxXOffset), RandomOffset(minMaxYOffset)});
        co_await WaitSeconds(Random::Range(0.2f, 1.3f));
    }
}
