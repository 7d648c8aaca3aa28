/*
 * Runs the tutorial's dialogue box, one line per click. DialogUtilities::Play fills in the
 * parameters and calls StartDialog on the shared Instance, which queues lines and animation names
 * and shows the first line. Further clicks call DisplayNextSentence until no line is left;
 * EndDialog then hides the box and runs the callback.
 */
#include "tutorial/DialogController.h"

#include "engine/runtime/Log.h"

namespace {

constexpr auto Idle = "idle";
constexpr auto GuideLook = "avatartext-25";
constexpr auto RivalLook = "avatartext-28";

/// A name or a pet's name is shown as it was written, never read as markup.
std::string AsPlainText(std::string value) {
    // Lines are shown as rich text, where angle brackets would start a tag: "<b>Tom" becomes
    // "(b)Tom".
    std::ranges::replace(value, '<', '(');
    std::ranges::replace(value, '>', ')');
    return value;
}

} // namespace

void DialogController::Awake() {
    Instance = this;
    advance->OnClick.Add(this, &DialogController::DisplayNextSentence);
    SetActive(false);
}

void DialogController::StartDialog(const Dialog& dialog, std::function<void()> onEndDialog,
                                   Animate setAnimationAction) {
    endDialogCallback = std::move(onEndDialog);
    setAnimation = std::move(setAnimationAction);
    SetSpriteByTutImg(dialog.image);
    nameText->SetText(dialog.name);
    // Must be set before the first line is asked for, because DisplayNextSentence returns at once
    // while the box is closed.
    isOpen = true;
    SetActive(true);
    // Lines are replaced but animation names are appended. After a dialogue with two lines and
    // three names, the third name plays with the first line of the next one.
    sentences.assign(dialog.sentences.begin(), dialog.sentences.end());
    // Names left over from a dialogue with more of them than lines come first.
    animations.insert(animations.end(), dialog.animations.begin(), dialog.animations.end());
    // A dialogue without lines ends right here, and its callback runs before StartDialog returns.
    DisplayNextSentence();
}

void DialogController::DisplayNextSentence() {
    if (!isOpen) return;
    // The box closes on the click after the last line: with three lines, the first shows at the
    // start, two clicks show the rest and the third click ends it.
    if (sentences.empty()) return EndDialog();
    dialogText->SetRichText(sentences.front());
    sentences.pop_front();
    PlayNextAnimation();
}

// Each line uses up one name; when the names run out, the figure goes back to idle.
void DialogController::PlayNextAnimation() {
    if (!setAnimation) return;
    std::string name = Idle;
    if (!animations.empty()) {
        name = std::move(animations.front());
        animations.pop_front();
    }
    setAnimation(name);
}

void DialogController::SetSpriteByTutImg(Common::TutImage image) {
    // The guide and his rival are drawn as the figures that walk the base. Nobody of our lines speaks as the queen,
    // who would look like the guide.
    const char* look = image == Common::TutImage::NightmareVuzad ? RivalLook : GuideLook;
    portrait->ChangeAvatar(look, look);
}

void DialogController::EndDialog() {
    // Idle, the flag and the hiding all come before the callback. Done after it, they would close
    // the dialogue it had just started. The stored callback is also emptied before it runs, so one
    // set by that new dialogue is kept.
    if (setAnimation) setAnimation(Idle);
    isOpen = false;
    SetActive(false);
    // The callback may start the next dialogue at once.
    if (auto callback = std::exchange(endDialogCallback, nullptr)) callback();
}

void DialogUtilities::Play(DialogController::Dialog& dialog, std::function<void()> callback,
                           DialogController::Animate animation, const Parameters& parameterizedText) {
    // Changes the caller's dialogue in place, so playing the same object again finds the earlier
    // values instead of the markers.
    ReplaceParameterizedTextIfPossible(dialog, parameterizedText);
    if (!DialogController::Instance) throw std::logic_error("The tutorial has no dialogue box.");
    DialogController::Instance->StartDialog(dialog, std::move(callback), std::move(animation));
}

// The parameters are taken by value and live in the coroutine, but the dialogue is a reference and
// must exist until Play has run.
Routine DialogUtilities::PlayRoutine(DialogController::Dialog& dialog, std::function<void()> callback,
                                     DialogController::Animate animation, Parameters parameterizedText) {
    Play(dialog, std::move(callback), std::move(animation), parameterizedText);
    // The wait also ends when the box itself is gone, so the routine does not hang on a missing
    // Instance.
    co_await WaitUntil([] { return !DialogController::Instance || !DialogController::Instance->isInProgress(); });
}

void DialogUtilities::ReplaceParameterizedTextIfPossible(DialogController::Dialog& dialog,
                                                         const Parameters& parameterizedText) {
    if (!parameterizedText) return;
    int replacements = 0;
    for (const auto& [key, value] : *parameterizedText) {
        const std::string marker = std::string(ParameterizedTextPrefix) + key;
        const std::string plain = AsPlainText(value);
        for (std::string& line : dialog.sentences) {
            if (line.find(marker) == std::string::npos) continue;
            // The search resumes behind the inserted text. A value that contains its own marker
            // would otherwise be replaced again without end.
            for (auto at = line.find(marker); at != std::string::npos; at = line.find(marker, at + plain.size()))
                line.replace(at, marker.size(), plain);
            // Counts lines for each key, not markers: a line with the same marker twice adds one.
            // Only a total of zero is logged.
            ++replacements;
        }
    }
    if (replacements == 0)
        Log::Warning("Attempting to replace text was executed but any sentence matches the criteria.");
}
