#pragma once

#include "engine/ui/Element.h"

class LoginView;

enum class LoginForms {
    Login,
    CreateAccount,
    ContinueWithClassCode,
    ContinueWithoutClassCode,
    GradeSelection,
    WhoAreYou,
    SetYourPassword,
    WelcomeToBrimwold,
    WaitForBrowser,
};

/// One of the forms of the sign-in scene, which shows them one at a time.
class FormView : public Element {
public:
    /// Forgets what was entered for a registration.
    virtual void Clear() {}

protected:
    LoginView& View() const;
};
