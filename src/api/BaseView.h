#pragma once

#include "core/Session.h"
#include "engine/runtime/Ref.h"

#include <string>

/// What the server models and the saved state need of the base on screen. The base scene implements it, and hands
/// itself to each signed-in game while it lives.
class BaseView {
public:
    /// What the signed-in game holds of the base. A game made while no base is on screen has none.
    struct Held {
        Ref<BaseView> view;
    };

    /// The base of the signed-in game; null while nobody is signed in or no base is on screen.
    static BaseView* Current() { return Session::Read<Held>().view.Get(); }
    static void HandTo(Session& session, Ref<BaseView> view) { session.Part<Held>().view = std::move(view); }

    virtual void EnterNormalMode() = 0;
    /// Ends the sign-in. A message that is not empty is shown on the sign-in view.
    virtual void Logout(bool sendUpdate, const std::string& errorMessage) = 0;
    virtual void UpdateAttacksAndDefenses() = 0;
    virtual void UpdateFriendReqAlert() = 0;
    /// Shows one trained troop walking to its camp. The saved army already has it.
    virtual void TrainTroop(int itemId, const std::string& spineSkin) = 0;
    virtual void LoadPets() = 0;
    /// Refreshes the training indicator of every barracks and the research indicator of every lab.
    virtual void ShowCorrectIndicators() = 0;
    virtual void SetTimeBoostUI() = 0;
    /// Spends Vevada that has been converted into VUviro.
    virtual void ConsumeConvertedVevada(int amount) = 0;

protected:
    ~BaseView() = default;
};
