#pragma once

#include "core/windows/WindowScript.h"
#include "hud/thumbnails/AvatarThumb.h"
#include "records/Common.h"

#include <deque>
#include <map>
#include <optional>

/// The tutorial's one dialogue box: the speaker's portrait and name, and one line at a time, which a tap moves on.
class DialogController : public Component {
public:
    struct Dialog {
        Common::TutImage image = Common::TutImage::Vuzad;
        std::string name;
        /// In the game's markup. "%@KEY" is a parameter, filled in before the dialogue is played.
        std::vector<std::string> sentences;
        /// Of the speaking character, one for each line shown.
        std::vector<std::string> animations;
    };

    using Animate = std::function<void(const std::string&)>;

    /// The box that was made last.
    static inline Ref<DialogController> Instance;

    void StartDialog(const Dialog& dialog, std::function<void()> onEndDialog, Animate setAnimationAction);
    void DisplayNextSentence();
    void PlayNextAnimation();
    bool isInProgress() const { return isOpen; }
    void SetSpriteByTutImg(Common::TutImage image);

private:
    void Awake() override;
    void EndDialog();

    bool isOpen = false;
    std::deque<std::string> sentences;
    std::deque<std::string> animations;
    std::function<void()> endDialogCallback;
    Animate setAnimation;

    Child<Label> dialogText{this, "DialogText"};
    Child<Label> nameText{this, "Speaker"};
    Child<Button> advance{this, "Advance"};
    Child<AvatarThumb> portrait{this, "Portrait"};
};

/// Fills the parameters of a dialogue and plays it on the box.
class DialogUtilities {
public:
    static constexpr std::string_view ParameterizedTextPrefix = "%@";
    using Parameters = std::optional<std::map<std::string, std::string>>;

    static void Play(DialogController::Dialog& dialog, std::function<void()> callback = {},
                     DialogController::Animate animation = {}, const Parameters& parameterizedText = std::nullopt);
    /// Plays, and ends once the box has closed and the callback has run.
    static Routine PlayRoutine(DialogController::Dialog& dialog, std::function<void()> callback = {},
                               DialogController::Animate animation = {}, Parameters parameterizedText = std::nullopt);
    /// Changes the lines of `dialog` itself. A value is plain text: markup in it is not obeyed.
    static void ReplaceParameterizedTextIfPossible(DialogController::Dialog& dialog,
                                                   const Parameters& parameterizedText);
};
