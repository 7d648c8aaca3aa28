#include "tutorial/steps/TutorialStepFourAction.h"

#include "api/Player.h"
#include "core/QHEventManger.h"
#include "core/windows/UIManager.h"
#include "hud/guidance/GuidanceManager.h"
#include "hud/overlay/GameOverlayWindowScript.h"
#include "progression/achievements/AchievementManager.h"
#include "progression/achievements/AchievementOverlay.h"
#include "progression/achievements/AchievementWindowController.h"
#include "progression/pets/PetSelectionWindowScript.h"
#include "scene/SceneItems.h"
#include "scene/SceneManager.h"
#include "scene/camera/CameraManager.h"
#include "scene/grid/GroundManager.h"
#include "scene/items/BaseItemScript.h"
#include "scene/items/WalkerScript.h"
#include "state/DataBaseManager.h"
#include "state/SceneState.h"
#include "state/catalogue/Items.h"
#include "state/heroes/HeroManager.h"
#include "telemetry/AnalyticsDispatcher.h"
#include "tutorial/TutorialView.h"
#include "tutorial/steps/TutorialStepOneAction.h"

namespace {

using Brimwold::Analytics::ProgressionEventType;
using Hud = GameOverlayWindowScript;
using Panel = TutorialUtilities::ResourceOverlayPanels;

constexpr int PetCell = 20;
/// So many cells from the pet towards the viewer hold no building.
constexpr int ClearInFront = 4;
constexpr int FarthestFromThePetsCell = 8;
constexpr float PetSpeed = 3;
constexpr float GuideSpeed = 5;
/// The guide leaves by the edge of the grid.
constexpr Vector3 GuideWayOut{44, 0, 22};
constexpr Vector3 BaseMiddle{22, 0, 22};
constexpr int QuestionOfThisStep = 3;
/// The camera's way to the new pet, which the guide talks about once it is in sight.
constexpr float WayToThePet = 1;
constexpr float NearThePet = 6;

void Progress(ProgressionEventType type, const std::string& name) {
    Brimwold::Analytics::AnalyticsController::SendProgressionEvent(type, "Tutorial", "4", name);
}

/// `cell`, or the nearest cell to it from which the next cells towards the viewer hold no building. A pet that lands
/// behind a building, as behind a Taleweaver put where the shop suggests, is hidden by it.
TutorialUtilities::Cell CellInPlainSight(TutorialUtilities::Cell cell) {
    const auto ground = GroundManager::instance;
    if (!ground) return cell;
    // The viewer looks along +x and +z: what stands at lower x and z is drawn over the pet.
    const auto clear = [&](int x, int z) {
        return GroundManager::IsInGrid(Vector3{float(x), 0, float(z)}, 1, 1) &&
               ground->IsPositionplaceable(Vector3{float(x - ClearInFront + 1), 0, float(z - ClearInFront + 1)},
                                           ClearInFront, ClearInFront);
    };
    for (int ring = 0; ring <= FarthestFromThePetsCell; ++ring)
        for (int dx = -ring; dx <= ring; ++dx)
            for (int dz = -ring; dz <= ring; ++dz)
                if (std::max(std::abs(dx), std::abs(dz)) == ring && clear(cell.first + dx, cell.second + dz))
                    return {cell.first + dx, cell.second + dz};
    return cell;
}

std::string PetName(int petId) {
    const auto* pet = Items::GetTroop(petId);
    return pet ? pet->name : "your pet";
}

} // namespace

void TutorialStepFourAction::OnResume() {
    TutorialStepAction::OnResume();
    TutorialView::SetTutorialQuestion(QuestionOfThisStep);
    if (const auto hall = SceneItems::Live().GetViziduVuzi())
        CameraManager::ZoomOnPositionSmoothed(hall->GetCenterPosition(), 6, 0, false);
    TutorialUtilities::AddCharacters(_vuzadStartPosition, _playerStartPosition, {});
    if (const auto& pets = SceneState::petProgress(); !pets.empty()) {
        SceneItems::Live().DestroyPets();
        DataBaseManager::RemovePet(pets.front().id);
    }
    TutorialUtilities::ShowProvidedResources({Panel::Zodev, Panel::Ridiravurev, Panel::VUviro});
}

Routine TutorialStepFourAction::Execute() {
    Progress(ProgressionEventType::Start, "Select_Pet");
    SceneItems::Live().DeselectSelected();
    if (const auto strip = AchievementOverlay::instance) strip->SetAchievementButtonActive(false);
    if (WasResumed) co_await WaitUntil([] { return Player::Read().achievementsRetrieved; });
    if (const auto manager = AchievementManager::instance) manager->ShowAchievementByIds({}, false);
    co_await DialogUtilities::PlayRoutine(fields.choosePetDialog, {}, AnimationOf(TutorialUtilities::Vuzad()));

    const auto window = UIManager::ShowPetSelectionScreen().As<PetSelectionWindowScript>();
    if (!window) co_return Log::Error("The first pet cannot be chosen: there is no window for it");
    window->OnPetSelected.Add(this, &TutorialStepFourAction::PickPet);
}

void TutorialStepFourAction::PickPet(int petId) {
    const auto [x, z] = CellInPlainSight({PetCell, PetCell});
    const auto pet = SceneItems::Live().AddTroop(petId, "1", x, z, 0);
    SceneState::petProgress().push_back({.id = petId});
    // The avatar and the new pet go into battle together.
    HeroManager::SelectHero(1, HeroManager::GetAvatarId());
    HeroManager::SelectHero(2, HeroManager::GetPetId(petId));
    DataBaseManager::ClaimPet(petId);
    view->StartRoutine(PetRoutine(pet));
    // The pet may have landed out of sight, and the guide is about to talk about it.
    if (pet) CameraManager::ZoomOnPositionSmoothed(pet->GetPosition(), NearThePet, WayToThePet, false);
    const auto saved = std::make_shared<bool>(false);
    // Whether or not the save went through, the pet is on the base, and the guide talks about it.
    DataBaseManager::SendUpdate(WhileAlive([saved](bool) { *saved = true; }));
    view->StartRoutine(TalkAboutThePet(pet, PetName(petId), saved));
}

Routine TutorialStepFourAction::TalkAboutThePet(Ref<BaseItemScript> pet, std::string name,
                                                std::shared_ptr<bool> saved) {
    co_await WaitSeconds(WayToThePet);
    co_await WaitUntil([saved] { return *saved; });
    DialogUtilities::Play(fields.petChosenDialog, WhileAlive([this] { GuideToAchievementsLog(); }),
                          AnimationOf(TutorialUtilities::Vuzad()), {{{"PETNAME", name}}});
    // The pet stays where the child sees it while the guide talks about it.
    co_await WaitUntil([] { return !DialogController::Instance || !DialogController::Instance->isInProgress(); });
    CameraManager::AllowMoving();
    // Then it strolls anywhere on the base, not about a camp.
    if (pet && pet->isTroop) pet->WalkRandom();
}

Routine TutorialStepFourAction::PetRoutine(Ref<BaseItemScript> pet) {
    _playersPet = pet;
    if (pet) pet->TrySetAnimation("attack", false);
    co_await WaitSeconds(1);
    if (_playersPet && _playersPet->Walker) _playersPet->Walker->OverrideSpeed(PetSpeed);
    SceneManager::instance->avatarFollowTap = true;
    Progress(ProgressionEventType::Completed, "Select_Pet");
    Progress(ProgressionEventType::Start, "Open_Achievement_Log");
}

void TutorialStepFourAction::GuideToAchievementsLog() {
    if (const auto manager = AchievementManager::instance) manager->GetPlayerAchievementProgress();
    QHEventManger::Listen<&GameEvents::OnAchievementsOpened>(this, &TutorialStepFourAction::OnOpenAchievements);
    QHEventManger::Listen<&GameEvents::OnAchievementsClosed>(this, &TutorialStepFourAction::OnCloseAchievements);
    GuidanceManager::GuideToAchievements();
    Hud::ShowShopButton(false, false);
    Hud::ShowAchievementArrow(true);
}

void TutorialStepFourAction::OnOpenAchievements() {
    Hud::ShowAchievementArrow(false);
    if (const auto strip = AchievementOverlay::instance) strip->ShowArrow(false);
    // The window tells of its opening while it wakes; its arrow is shown once it stands among the windows.
    view->After(0, [] {
        if (const auto window = UIManager::Find("AchievementWindow").As<AchievementWindowController>())
            window->EnableTutorialArrow();
    });
    QHEventManger::StopListening<&GameEvents::OnAchievementsOpened>(this);
    Progress(ProgressionEventType::Completed, "Open_Achievement_Log");
    Progress(ProgressionEventType::Start, "Close_Achievement_Log");
}

void TutorialStepFourAction::OnCloseAchievements() {
    QHEventManger::StopListening<&GameEvents::OnAchievementsClosed>(this);
    OnPetChosenDialogEnd();
    Progress(ProgressionEventType::Completed, "Close_Achievement_Log");
}

void TutorialStepFourAction::OnPetChosenDialogEnd() {
    CameraManager::ZoomOnPositionSmoothed(BaseMiddle, 16, 3, false);
    SceneManager::instance->avatarFollowTap = false;
    const auto guide = TutorialUtilities::Vuzad();
    if (!guide) return OnVuzadDisappear();
    if (guide->Walker) {
        guide->Walker->OverrideSpeed(GuideSpeed);
        guide->Walker->WalkToPosition(GuideWayOut);
    }
    guide->DoFadeOut(3, 3, WhileAlive([this, guide] {
                         OnVuzadDisappear();
                         if (guide) SceneManager::RemoveItem(guide);
                     }));
}

void TutorialStepFourAction::OnVuzadDisappear() {
    if (const auto hall = SceneItems::Live().GetViziduVuzi()) {
        if (const auto avatar = TutorialUtilities::PlayerAvatar(); avatar && avatar->Walker)
            avatar->Walker->WalkToPosition(hall->GetRandomFrontCellPosition(false),
                                           [] { SceneManager::instance->avatarFollowTap = true; });
        else
            SceneManager::instance->avatarFollowTap = true;
        CameraManager::ZoomOnPositionSmoothed(hall->GetCenterPosition(), 10, 4, true);
    }
    Hud::ShowQuestionButton(true);
    Hud::ShowShopButton(true, true);
    DataBaseManager::SendUpdate();
    EndStep(4);
}
