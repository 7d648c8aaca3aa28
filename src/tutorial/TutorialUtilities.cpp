/*
 * Helpers with which the tutorial's steps stage the base: they place characters, hide buildings
 * and HUD parts, lock buttons and guide the player. The characters live in the running
 * TutorialView, so their getters give nothing without one, while the resource buildings are
 * remembered in a part of the session. Most helpers return quietly when the item, window or
 * session they need is absent. The two routines work over several frames and check again for what
 * may have gone in the meantime.
 */
#include "tutorial/TutorialUtilities.h"

#include "core/Session.h"
#include "engine/runtime/Log.h"
#include "engine/runtime/Object.h"
#include "engine/runtime/Time.h"
#include "engine/runtime/Tween.h"
#include "engine/ui/Button.h"
#include "hud/gates/ChallengeBuildings.h"
#include "hud/guidance/GuidanceManager.h"
#include "hud/overlay/GameOverlayWindowScript.h"
#include "hud/overlay/ResourceOverlay.h"
#include "scene/SceneItems.h"
#include "scene/SceneManager.h"
#include "scene/drawing/AvatarBaseItemRenderer.h"
#include "scene/drawing/SpineRendererScript.h"
#include "scene/grid/GroundManager.h"
#include "scene/items/BaseItemScript.h"
#include "social/mailbox/MailboxManager.h"
#include "state/DataBaseManager.h"
#include "state/SceneState.h"
#include "tutorial/TutorialView.h"

#include <algorithm>

namespace {

constexpr auto GuideLook = "avatartext-25";

/// The resource buildings that the steps hide and show, found once for the signed-in game.
struct ResourceBuildings {
    Ref<BaseItemScript> zodevTree, zodevStorage, ridiravurevWell, ridiravurevTank;
};

/// Without a signed-in game nothing is kept, and the base is searched each time.
Ref<BaseItemScript> Cached(Ref<BaseItemScript> ResourceBuildings::* cache, int id) {
    // The caller names the field to use, as ZodevTreeBuilding does with zodevTree. Only a filled
    // reference is kept: while the field is empty, each call searches again, so a building placed
    // later is still found.
    ResourceBuildings* found = Session::CurrentPart<ResourceBuildings>();
    if (!found) return SceneItems::Live().FindOneItemById(id);
    Ref<BaseItemScript>& kept = found->*cache;
    if (!kept) kept = SceneItems::Live().FindOneItemById(id);
    return kept;
}

} // namespace

bool TutorialUtilities::IsTutorialBuilding(int id) {
    // During part one 3265 is allowed because it is in the list, and 9074 is not; afterwards any
    // id passes.
    return TutorialView::FinishedPartOne() || std::ranges::find(tutorialBuildings, id) != tutorialBuildings.end();
}

Routine TutorialUtilities::GuideToBuildChallengeBuildings() {
    if (TutorialView::Instance) TutorialView::Instance->guidingToBuildChallengeBuildings = true;
    std::vector<int> ids;
    // The call fills `ids` with what is still needed, and only the first is led to. If it is
    // already under construction, the player is led to the question instead of to building it.
    if (!ChallengeBuildings::IsAbleToChallenge(ids, false) && !ids.empty()) {
        const auto first = SceneItems::Live().FindOneItemById(ids[0]);
        if (!first || first->state != Common::State::CONSTRUCTION)
            GuidanceManager::GuideToBuildBuilding(ids[0]);
        else
            GuidanceManager::GuideToAnswerQuestion();
    }
    // Ends when challenges are possible or the first needed id changes, so one call covers one
    // building: with A and B needed, it ends once B comes first. An empty list gives 0, and the
    // wait then ends as soon as the fresh list is empty too.
    const int wanted = ids.empty() ? 0 : ids[0];
    co_await WaitUntil([wanted] {
        std::vector<int> now;
        return ChallengeBuildings::IsAbleToChallenge(now, false) || now.empty() || now[0] != wanted;
    });
    // The view may have closed during the wait, so it is looked up again.
    if (TutorialView::Instance) TutorialView::Instance->guidingToBuildChallengeBuildings = false;
}

Ref<BaseItemScript> TutorialUtilities::Vuzad() {
    return TutorialView::Instance ? TutorialView::Instance->characters.vuzad : Ref<BaseItemScript>{};
}

Ref<BaseItemScript> TutorialUtilities::PlayerAvatar() {
    return TutorialView::Instance ? TutorialView::Instance->characters.playerAvatar : Ref<BaseItemScript>{};
}

Ref<BaseItemScript> TutorialUtilities::AddVuzad(Cell position, std::function<void()> onInitCallback) {
    const Ref<BaseItemScript> guide = SceneItems::Live().AddTutorialAvatar(position.first, position.second);
    if (TutorialView::Instance) TutorialView::Instance->characters.vuzad = guide;
    if (guide && guide->AvatarRenderer) {
        // An empty callback is allowed and tested when it would run. Without an AvatarRenderer it
        // is dropped, so a step must not depend on it alone.
        guide->AvatarRenderer->InitThenAction([callback = std::move(onInitCallback)] {
            if (callback) callback();
        });
        guide->AvatarRenderer->UpdateAnimation();
        guide->AvatarRenderer->ChangeAvatar(GuideLook, GuideLook);
    }
    return guide;
}

std::optional<TutorialUtilities::Cell> TutorialUtilities::InFrontOfTheHall() {
    const auto hall = SceneItems::Live().GetViziduVuzi();
    if (!hall) return std::nullopt;
    const Vector3 front = hall->GetRandomFrontCellPosition(false);
    // The conversion cuts off the fraction: 12.7 becomes cell 12.
    return Cell{int(front.x), int(front.z)};
}

Ref<BaseItemScript> TutorialUtilities::AddPlayerAvatar(Cell position) {
    const Ref<BaseItemScript> avatar = SceneItems::Live().AddTutorialAvatar(position.first, position.second);
    if (TutorialView::Instance) TutorialView::Instance->characters.playerAvatar = avatar;
    // The scene's own avatar becomes this one as well, so a SceneManager must exist before the
    // call.
    SceneManager::instance->AvatarInstance = avatar;
    return avatar;
}

void TutorialUtilities::AddCharacters(Cell vuzadStartPosition, Cell playerStartPosition,
                                      std::function<void()> onVuzadAddedCallback) {
    // Who is missing is read from the running view. Following taps is switched off only together
    // with placing a new avatar, so a later call leaves that setting alone.
    if (!Vuzad()) AddVuzad(vuzadStartPosition, std::move(onVuzadAddedCallback));
    if (!PlayerAvatar()) {
        AddPlayerAvatar(playerStartPosition);
        SceneManager::instance->avatarFollowTap = false;
    }
}

Ref<BaseItemScript> TutorialUtilities::ZodevTreeBuilding() {
    return Cached(&ResourceBuildings::zodevTree, ZodevTreeId);
}

Ref<BaseItemScript> TutorialUtilities::ZodevStorageBuilding() {
    return Cached(&ResourceBuildings::zodevStorage, ZodevStorageId);
}

Ref<BaseItemScript> TutorialUtilities::RidiravurevWellBuilding() {
    return Cached(&ResourceBuildings::ridiravurevWell, RidiravurevWellId);
}

Ref<BaseItemScript> TutorialUtilities::RidiravurevTankBuilding() {
    return Cached(&ResourceBuildings::ridiravurevTank, RidiravurevTankId);
}

void TutorialUtilities::TurnRendering(const Ref<BaseItemScript>& item, bool active) {
    if (item && item->SpineRenderer) item->SpineRenderer->EnableItemRenderer(active);
}

void TutorialUtilities::MakeResourceGenerationBuildingsVisible(bool visible) {
    TurnRendering(ZodevTreeBuilding(), visible);
    TurnRendering(RidiravurevWellBuilding(), visible);
}

void TutorialUtilities::MakeResourceCollectionBuildingsVisible(bool visible) {
    TurnRendering(ZodevStorageBuilding(), visible);
    TurnRendering(RidiravurevTankBuilding(), visible);
}

void TutorialUtilities::ShowProvidedResources(const std::vector<ResourceOverlayPanels>& panels) {
    const auto bar = ResourceOverlay::instance;
    if (!bar) return;
    using Panel = ResourceOverlayPanels;
    // A panel that is not listed is hidden, so each call must name all that should stay. {Zodev,
    // Builders} leaves GoldInfo and BuildersInfo and hides the other four. Challenge has no part
    // here, and listing it changes nothing.
    const auto show = [&](Component& part, Panel panel) {
        part.SetActive(std::ranges::find(panels, panel) != panels.end());
    };
    show(*bar->GoldInfo, Panel::Zodev);
    show(*bar->ElixirInfo, Panel::Ridiravurev);
    show(*bar->AttackInfo, Panel::Attack);
    show(*bar->TimeTillAttack, Panel::TimeUntilAttack);
    bar->RArozInfo->SetActive(std::ranges::find(panels, Panel::VUviro) != panels.end());
    bar->BuildersInfo->SetActive(std::ranges::find(panels, Panel::Builders) != panels.end());
}

void TutorialUtilities::EnableTutorialHudByStep(int step) {
    using Hud = GameOverlayWindowScript;
    // Step 3 shows Zodev, Ridiravurev and VUviro without the buttons; step 5 has the buttons and
    // Builders as well; step 7 adds the two attack panels.
    const bool wholeHud = step > 4;
    Hud::ShowRewardButton(wholeHud);
    Hud::ShowAttackButton(wholeHud, false);
    Hud::ShowFriendsButton(wholeHud);
    Hud::ShowSettingsButton(wholeHud);
    Hud::ShowQuestionButton(wholeHud);
    Hud::ShowShopButton(wholeHud, false);
    Hud::ShowTimeBoostButton(wholeHud);
    Hud::ShowMailboxButton(wholeHud);
    if (wholeHud) {
        SceneManager::LoadSeason();
        // Later steps come through here again, and the test keeps the mailbox from being set up
        // twice.
        if (!MailboxManager::isInitialized()) MailboxManager::Init();
    }
    using Panel = ResourceOverlayPanels;
    std::vector<Panel> panels{Panel::Zodev, Panel::Ridiravurev};
    if (step > 2) panels.push_back(Panel::VUviro);
    if (step > 3) panels.push_back(Panel::Builders);
    if (step > 6) panels.insert(panels.end(), {Panel::Attack, Panel::TimeUntilAttack});
    ShowProvidedResources(panels);
}

void TutorialUtilities::SetInitialResources(int ridiravurevInStorage, int zodevInStorage, int maxRidiravurevInStorage,
                                            int maxZodevStorage) {
    // Ridiravurev is counted as elixir and Zodev as gold. All four parameters are plain ints, so a
    // swapped pair would compile unnoticed. The counters are written before the bar is refreshed.
    if (auto* counters = Session::CurrentPart<SceneState>()) {
        counters->numberOfElixirInStorage = ridiravurevInStorage;
        counters->numberOfGoldInStorage = zodevInStorage;
        counters->goldStorageCapacity = maxZodevStorage;
        counters->elixirStorageCapacity = maxRidiravurevInStorage;
    }
    ResourceOverlay::SetCapacitys(maxRidiravurevInStorage, maxZodevStorage);
    SceneManager::RefreshResourceUIs(Common::Resource::Elixir);
    SceneManager::RefreshResourceUIs(Common::Resource::Gold);
}

Routine TutorialUtilities::PopObject(Ref<BaseItemScript> item, float time) {
    // A time of zero or less leaves the item at its size and avoids the division by zero below.
    if (!item || time <= 0) co_return;
    // The present scale is taken as the full size and restored at the end, so the item must not be
    // shrunk already when this starts.
    const Vector3 size = item->GetObject().scale;
    float elapsed = 0;
    while (elapsed < time && item) {
        elapsed += Time::Delta;
        // The last frame can overshoot: with a time of 0.5 and 0.6 elapsed, the easing gets 1.2.
        // The clamp keeps the scale between nothing and full size.
        item->GetObject().scale = size * std::clamp(Eased(Ease::OutBounce, elapsed / time), 0.f, 1.f);
        co_await NextFrame();
    }
    if (item) item->GetObject().scale = size;
}

void TutorialUtilities::DeleteBuildingIfExist(int itemId) {
    const auto item = SceneItems::Live().FindOneItemById(itemId);
    if (!item) return;
    // The saved record goes first, while the item is still there to give its instanceId.
    DataBaseManager::RemoveItem(item->instanceId);
    SceneManager::RemoveItem(item);
}

Vector3 TutorialUtilities::GetAvatarConvoPosition(Vector3 pos) {
    const auto ground = GroundManager::instance;
    // The search starts two cells right and two down. From x 10, z 10 it tries (12, 8), (12, 9),
    // (13, 9), (13, 10) and so on.
    Vector3 point{pos.x + 2, pos.y, pos.z - 2};
    if (!ground) return point;
    // Alternately one cell up and one to the right, until a cell is free or the grid ends.
    for (bool alongZ = true; GroundManager::IsInGrid(point, 1, 1) || point.z < 0; alongZ = !alongZ) {
        // Near the lower edge the start can have a negative z. From x 10, z 1 it is (12, -1),
        // which is passed over without asking the ground, and (12, 0) is the first cell tested.
        if (point.z >= 0 && ground->IsPositionplaceable(point, 1, 1)) return point;
        (alongZ ? point.z : point.x) += 1;
    }
    return pos;
}

Ref<Object> TutorialUtilities::HudControl(const std::string& name) {
    if (name == "VUviro")
        return ResourceOverlay::instance ? ResourceOverlay::instance->GetObject().Find(name) : nullptr;
    return GameOverlayWindowScript::instance ? GameOverlayWindowScript::instance->GetObject().Find(name) : nullptr;
}

void TutorialUtilities::KeepLocked(const Owner& holder, const std::vector<std::string>& controls) {
    constexpr float Check = 0.25f;
    // This first pass reports a missing button; the repeated one skips it silently, so the log is
    // not filled at each check.
    for (const auto& name : controls) SetButtonInteractableIfExist(HudControl(name), false);
    // The names are copied into the listener because the caller's list may be gone by then.
    // Controls are looked up anew each time, so one that appears later is locked too.
    holder.Repeat(Check, Check, [controls] {
        for (const auto& name : controls) {
            const auto control = HudControl(name);
            const auto button = control ? control->Get<Button>() : Ref<Button>();
            if (button && button->IsInteractable()) button->SetInteractable(false);
        }
    });
}

void TutorialUtilities::SetButtonInteractableIfExist(const Ref<Object>& control, bool active) {
    const auto button = control ? control->Get<Button>() : Ref<Button>();
    if (!button) return Log::Error("The tutorial looked for a button that the HUD does not have");
    button->SetInteractable(active);
}
