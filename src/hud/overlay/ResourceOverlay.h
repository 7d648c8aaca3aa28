#pragma once

#include "core/widgets/ProgressPanelScript.h"
#include "core/windows/WindowScript.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "records/Common.h"

/// The bars of Zodev and Ridiravurev, the VUviro balance, the free builders and the challenges in stock. It only shows
/// what the base holds. The operations are static, and do nothing while there is no bar.
class ResourceOverlay : public WindowScript {
public:
    static inline Ref<ResourceOverlay> instance;

    static void UpdateResources();
    /// Out of `amount` builders or, when that is below 1, out of the finished huts.
    static void UpdateFreeBuilders(int amount = -1);
    static void UpdateAttackInfo();
    /// Counts the gold or the elixir bar to a new value. Other resources are ignored.
    static void SetResource(Common::Resource resourceType, int value);
    static void SetCapacitys(int elixirCap, int goldCap);
    static void ShowAttackInfoArrow(bool active);
    static void ShowVUviroArrow(bool active);

    Child<ProgressPanelScript> GoldInfo{this, "Zodev"};
    Child<ProgressPanelScript> ElixirInfo{this, "Ridiravurev"};
    Child<ProgressPanelScript> AttackInfo{this, "Challenges"};
    Child<ProgressPanelScript> TimeTillAttack{this, "NextChallenge"};
    Child<Object> RArozInfo{this, "VUviro"};
    Child<Object> BuildersInfo{this, "Builders"};

private:
    void Awake() override;
    void Start() override;
    void ClickRaroz();
    void ShowVUviro(int balance);

    Child<Label> numFreeBuilders{this, "Builders"};
    Child<Button> numVUviro{this, "VUviro"};
    Child<Button> vevada{this, "Vevada"};
    Child<Object> attackInfoArrow{this, "ChallengesArrow"};
    Child<Object> vUviroArrow{this, "VUviroArrow"};
};
