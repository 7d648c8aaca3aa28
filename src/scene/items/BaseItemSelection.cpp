/*
 * Handles the player tapping a base item and the bond between a home building and the unit that
 * lives there. SetSelected first asks the tutorial whether the change is allowed, then updates the
 * selection flag and overlay. A selection continues in AnswerSelection, which also restores a
 * missing resident through UpdateConnectedItems, while a deselection tidies up on its own. Home
 * and resident refer to each other through connectedItems, whose first entry is the partner on
 * either side.
 */
#include "api/Player.h"
#include "core/Constants.h"
#include "core/QHEventManger.h"
#include "core/Session.h"
#include "core/media/SoundManager.h"
#include "core/windows/UIManager.h"
#include "engine/runtime/Log.h"
#include "scene/SceneItems.h"
#include "scene/SceneManager.h"
#include "scene/drawing/SpineRendererScript.h"
#include "scene/items/BaseItemScript.h"
#include "scene/items/WalkerScript.h"
#include "scene/overlays/UIScript.h"
#include "state/QueuesController.h"
#include "state/SceneState.h"
#include "state/TutorialState.h"

using Common::KeyBuildingType;

namespace {

// The map is built once, on the first call. An id that is not in it gives an empty result, and
// AnswerSelection then shows no introduction.
std::optional<ExplainableFeature> GetFeatureId(int itemId) {
    using enum ExplainableFeature;
    using namespace Constants;
    static const std::map<int, ExplainableFeature> features{
        {ViziduVuziId, ViziduVuzi},
        {ZodevTreeId, ZodevTree},
        {ZodevStorageId, ZodevStorage},
        {TaleWeaverId, TaleWeaver},
        {RidiravurevTankId, RidiravurevTank},
        {RidiravurevWellId, RidiravurevWell},
        {HatchId, Hatch},
        {FigmentPoolId, FigmentPool},
        {TempleId, Temple},
        {GrumbolId, Grumbol},
        {SnakerootId, Snakeroot},
        {WallId, Wall},
        {BulbId, Bulb},
        {BlorpId, Blorp},
        {OppiId, Oppi},
        {CrystalTowerId, CrystalTower},
        {AvatarLodgeId, AvatarLodge},
    };
    const auto found = features.find(itemId);
    return found == features.end() ? std::nullopt : std::optional(found->second);
}

// Both lists are replaced, not extended, so each side ends up with exactly one partner and reading
// front() is enough to find it.
void Link(BaseItemScript& home, BaseItemScript& unit) {
    home.connectedItems = {&unit};
    unit.connectedItems = {&home};
}

} // namespace

bool BaseItemScript::TutorialRestrictsItems() {
    constexpr int FreePlayStep = 5;
    return Player::IsInTutorial() && Session::Read<TutorialState>().CurrentStep != FreePlayStep;
}

// The two directions have separate rules. Letting go is refused only while the Train option is the
// one to highlight. Selecting is refused unless the item is highlighted, already selected or a
// preview, or the tutorial step allows selection.
bool BaseItemScript::TutorialForbidsSelecting(bool isTrue) const {
    if (!TutorialRestrictsItems()) return false;
    if (!isTrue) return Session::Read<GuidanceState>().itemOptionToHighlight == Common::ItemOptions::Train;
    return !highlighted && !isSelected && !isPreview && !Session::Read<TutorialState>().AllowSelection;
}

void BaseItemScript::SetSelected(bool isTrue, bool showOptions) {
    if (isTrue) {
        // The click is announced before the tutorial check, so a tap that selects nothing is still
        // reported.
        QHEventManger::ClickBuilding(fullItemData->id);
        if (IsResourceBuilding()) QueuesController::SetHelpResourceQueue(fullItemData->resource);
    }
    if (TutorialForbidsSelecting(isTrue)) return;

    // Selecting an item that is already selected keeps the position noted the first time.
    if (isTrue && !isSelected) oldPosition = GetPosition();
    // The old flag is kept because isSelected is overwritten here, and further down only an item
    // that really was selected may snap back.
    const bool wasSelected = std::exchange(isSelected, isTrue);
    // Of the units, only pets and the avatar get the selection overlay.
    if (!isTroop || isPet || isAvatar) UI->ShowSelectionUI(isTrue, ShouldShowLevelOnSelection(), nonMoveable);
    if (isTrue) return AnswerSelection(showOptions);

    if (SceneItems::Live().previewedItem == this) SceneItems::Live().DestroyPreviewedItemIfNeeded();
    UIManager::HideItemOptions();
    if (isTroop) return;
    if (wasSelected && !isPreview && IsAlive()) SnapBack();
    SceneState::ShowCorrectIndicators();
}

void BaseItemScript::AnswerSelection(bool showOptions) {
    UpdateConnectedItems();
    SpineRenderer->Squash();
    const std::string& grab = fullItemData->buildingSounds.Grab;
    SoundManager::PlaySFX(grab, false, 0.075f, grab);
    if (showOptions) {
        UIManager::HideItemOptions();
        UIManager::ShowItemOptions();
    }
    if (const auto feature = GetFeatureId(fullItemData->id))
        QueuesController::ShowIntroductionIfFirstTime(*feature, true);
}

bool BaseItemScript::ShouldShowLevelOnSelection() const {
    return !isTroop && fullItemData->buildingType != Common::BuildingType::Obstacle;
}

void BaseItemScript::Highlight(bool highlight) {
    highlighted = highlight;
    UI->ShowArrow(highlight);
    SpineRenderer->SetPulsing(highlight);
}

// Restores residents for real buildings in normal play; units, previews and other game modes are
// left alone. Dead entries must go first, because KeepBuilder tests only for an empty list before
// it uses front(). A hut under construction gets its builder once its build points run out, since
// completing it refreshes the item and leads back here.
void BaseItemScript::UpdateConnectedItems() {
    if (isTroop || isPreview || Session::Read<SceneState>().gameMode != Common::GameMode::NORMAL) return;
    std::erase(connectedItems, nullptr);
    if (Is(KeyBuildingType::BuildingHut) && buildPointsRemaining <= 0) KeepBuilder();
    if (Is(KeyBuildingType::Hub)) KeepAvatar();
}

// A destroyed hut gets no new builder. One already linked is sent home unless it is at work.
void BaseItemScript::KeepBuilder() {
    if (connectedItems.empty()) {
        const auto builder = isDestroyed ? nullptr : SceneItems::Live().AddTroop(Constants::builderId, "default");
        if (!builder) return;
        builder->SetPosition(GetRandomFrontCellPosition());
        Link(*this, *builder);
    }
    if (!connectedItems.front()->isBuildingSomething) connectedItems.front()->ReturnBuilder();
}

void BaseItemScript::KeepAvatar() {
    constexpr float AvatarSpeed = 8;
    // This is a reference to the scene's shared slot, so the assignments below change which avatar
    // the whole scene knows.
    Ref<BaseItemScript>& avatar = SceneManager::instance->AvatarInstance;
    if (!connectedItems.empty()) avatar = connectedItems.front();
    // During the tutorial an avatar that is already linked is adopted, but none is created.
    if (Player::IsInTutorial()) return;
    if (!avatar) {
        Log::Debug("Adding avatar :)");
        avatar = SceneItems::Live().AddTroop(Constants::avatarId, "default");
        if (!avatar) return;
        avatar->Walker->OverrideSpeed(AvatarSpeed);
        avatar->SetPosition(GetRandomFrontCellPosition());
    }
    Link(*this, *avatar);
}

void BaseItemScript::OnDestroy() {
    // A home takes its resident with it, but a building must not leave the base for want of one.
    if (isTroop) return;
    // The list is emptied before the first removal, so the loop runs over its own copy whatever
    // the removals do to this item.
    for (const auto& resident : std::exchange(connectedItems, {}))
        if (resident) SceneManager::RemoveItem(resident);
}
