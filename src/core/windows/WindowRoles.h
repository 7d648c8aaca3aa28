#pragma once

#include "engine/runtime/Ref.h"
#include "records/CatalogueNotification.h"

#include <memory>
#include <optional>

struct Reward;

// What the foundation's windows need of features. Nothing breaks while one of these has no implementer.

/// Implemented by the script of the template "SeasonMenuWindow".
class SeasonRewardsView {
public:
    virtual void SnapToRecentRewardOnStart() = 0;

protected:
    ~SeasonRewardsView() = default;
};

/// Implemented by the script of the template "PlayerMenu".
class LoginChallengeView {
public:
    virtual void ShowLoginChallenge() = 0;

protected:
    ~LoginChallengeView() = default;
};

/// Implemented by the script of the template "NoticePicture", which a toast or a news prompt creates inside its picture
/// frame and asks to draw one thing. The template fills its parent.
class NoticePicture {
public:
    virtual void DrawReward(std::shared_ptr<Reward> reward, bool isBonus) = 0;
    virtual void DrawNotification(const CatalogueNotification& notification) = 0;
    virtual void DrawAvatar() = 0;

protected:
    ~NoticePicture() = default;
};

class SeasonCalendar {
public:
    virtual bool IsSeasonRunning() const = 0;

protected:
    ~SeasonCalendar() = default;
};

class HeroMenuGate {
public:
    /// The Vizidu Vuzi level that unlocks the hero menu, while the player is below it.
    virtual std::optional<int> LevelStillRequired() const = 0;

protected:
    ~HeroMenuGate() = default;
};

/// What the features answer for the foundation's openers. The game keeps one for its run, hands it to RegisterCore and
/// to the window manager, and fills it as it registers the features. An answer that nobody gives is taken to be that
/// of a game without the feature: no season runs, and the hero menu is open.
struct FeatureAnswers {
    Ref<SeasonCalendar> seasons;
    Ref<HeroMenuGate> heroMenu;
};

/// The open question window, so that time spent away from the game is not counted as reading.
class QuestionOnScreen {
public:
    /// False while the passage is on show.
    virtual bool IsAnswerPartShown() const = 0;

protected:
    ~QuestionOnScreen() = default;
};

/// A part of the signed-in game: its question window, which sets itself here as it wakes. Empty while none is open.
struct QuestionShown {
    Ref<QuestionOnScreen> window;
};
