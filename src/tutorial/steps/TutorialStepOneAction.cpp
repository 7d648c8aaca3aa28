/*
 * Opens the tutorial by placing the two characters, hiding the resource displays and moving the
 * camera out and back in before the greeting. Execute runs these in order, pausing between them,
 * and holds everything from the first camera move on until the player's grade is known.
 * AnimationOf, which turns a character into the callback a dialog animates its speaker with, also
 * serves the later steps.
 */
#include "tutorial/steps/TutorialStepOneAction.h"

#include "api/Player.h"
#include "core/windows/UIManager.h"
#include "scene/SceneItems.h"
#include "scene/camera/CameraManager.h"
#include "scene/drawing/AvatarBaseItemRenderer.h"
#include "scene/items/BaseItemScript.h"
#include "scene/items/WalkerScript.h"

namespace {

constexpr float GuideSpeed = 10;
constexpr float AvatarSpeed = 7;

Vector3 ViziduVuziPosition() {
    // Without a hall the camera still gets a target, the point 22, 0, 22.
    const auto hall = SceneItems::Live().GetViziduVuzi();
    return hall ? hall->GetCenterPosition() : Vector3{22, 0, 22};
}

bool HasGrade() {
    // Both an empty string and "-1" count as no grade.
    const std::string grade = Player::GetGrade();
    return !grade.empty() && grade != "-1";
}

} // namespace

DialogController::Animate AnimationOf(const Ref<BaseItemScript>& speaker) {
    return [speaker](const std::string& name) {
        // The callback keeps its own reference and tests it at each call, since the character may
        // be gone by then.
        if (!speaker || !speaker->AvatarRenderer) return;
        speaker->AvatarRenderer->SetAnimation(speaker->AvatarRenderer->HasAnimation(name) ? name : "idle");
    };
}

Routine TutorialStepOneAction::Execute() {
    TutorialUtilities::AddCharacters(fields.vuzadStartingPosition, fields.playerAvatarStartingPosition, [] {
        const auto guide = TutorialUtilities::Vuzad();
        if (!guide) return;
        guide->SetDirection(Common::Direction::LEFT);
        if (guide->Walker) guide->Walker->OverrideSpeed(GuideSpeed);
    });
    if (const auto avatar = TutorialUtilities::PlayerAvatar(); avatar && avatar->Walker)
        avatar->Walker->OverrideSpeed(AvatarSpeed);
    co_await WaitSeconds(0.4f);

    UIManager::ShowResourceOverlay(false);
    TutorialUtilities::MakeResourceGenerationBuildingsVisible(false);
    TutorialUtilities::MakeResourceCollectionBuildingsVisible(false);

    co_await WaitUntil(HasGrade);

    CameraManager::ZoomOnPositionSmoothed(ViziduVuziPosition(), 20, 4, false);
    co_await WaitSeconds(fields.timeUntilFirstZoomToVuzad);
    CameraManager::ZoomOnPositionSmoothed(ViziduVuziPosition(), 6, 2, false);
    co_await WaitSeconds(0.5f);

    // Play is not awaited, so Execute returns while the greeting is still running; the step ends
    // from the dialog's callback.
    DialogUtilities::Play(fields.dialog, WhileAlive([this] { EndStep(1); }), AnimationOf(TutorialUtilities::Vuzad()),
                          {{{"USERNAME", Player::GetUsername()}}});
}
