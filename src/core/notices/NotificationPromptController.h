#pragma once

#include "core/boot/BootServices.h"
#include "core/notices/NoticeFrame.h"
#include "core/windows/WindowRoles.h"
#include "core/windows/WindowScript.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "records/CatalogueNotification.h"

/// The news window. It pages through the notifications of the avatar-item catalogue, and each page's button leads to
/// what the page announces. Closing a season's page leads to the season.
class NotificationPromptController : public WindowScript {
public:
    static inline Ref<NotificationPromptController> instance;

    /// Where the pages come from; its template sets it.
    const BootServices* services = nullptr;
    /// Whether a season runs, for the season's page; its template sets it.
    const FeatureAnswers* answers = nullptr;

    void ShowNotification(const CatalogueNotification& notif);
    void ShowNotification(const std::string& title, const std::string& btnText, Common::NotificationActions newAction,
                          const std::string& desc);
    void Close() override;

private:
    void Awake() override;
    void OnClick();
    void Turn(int pages);
    std::span<const CatalogueNotification> Pages() const;

    Child<Label> titleLabel{this, "Title"};
    Child<Label> description{this, "Description"};
    Child<NoticeFrame> picture{this, "Picture"};
    Child<Button> button{this, "Button"};
    Child<Button> nextButton{this, "Next"};
    Child<Button> prevButton{this, "Prev"};
    Common::NotificationActions action = Common::NotificationActions::Close;
    bool isSeason = false;
    int currentNotif = 0;
};
