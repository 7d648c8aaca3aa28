#pragma once

#include "core/boot/BootServices.h"
#include "core/notices/NoticeFrame.h"
#include "core/windows/WindowScript.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "records/Common.h"

#include <deque>

struct Reward;

/// The toast that slides in at the edge of the base to announce rewards, one after another. Toasts wait in a queue
/// until the window exists and PlayQueue() is called, and while the player is in the tutorial; a tap on one holds the
/// rest back until the next call. The queue is the signed-in game's, so a sign-out drops what was still waiting, and a
/// toast queued while nobody is signed in is dropped at once.
class NotifAlertController : public WindowScript {
public:
    static inline Ref<NotifAlertController> instance;

    /// What names the rewards for the analytics and knows of the tutorial; its template sets it.
    const BootServices* services = nullptr;

    static void AddNotifToQueue(std::string aTitle, std::string aDescript, Common::HelpActions action,
                                std::shared_ptr<Reward> reward, bool isBonus = false);
    /// Does nothing while toasts are playing already.
    static void PlayQueue();

private:
    struct NotifAlert {
        std::string title;
        std::string description;
        Common::HelpActions clickAction = Common::HelpActions::Close;
        std::shared_ptr<Reward> reward;
        bool isBonus = false;
    };
    /// The toasts that wait, a part of the signed-in game.
    struct Waiting {
        std::deque<NotifAlert> toasts;
    };

    void Start() override;
    Routine Play();
    void SetData(NotifAlert alert);
    void SetOpen(bool open);
    void OnClick();
    bool InTutorial() const;

    Child<Button> toast{this, "Toast"};
    Child<Label> title{this, "Title"};
    Child<Label> description{this, "Description"};
    Child<NoticeFrame> picture{this, "Picture"};
    NotifAlert shown;
    RoutineHandle playing;
};
