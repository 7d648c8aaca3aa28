#pragma once

#include "engine/runtime/Owner.h"
#include "engine/runtime/Promise.h"

/// A provider's sign-on page. It opens in the desktop's browser, and answers with a link that leads back into the
/// game: "quillhaven://login/PROVIDER?...". Any program can send such a link, so one counts only while the player is
/// waiting for it, and only once.
class SignOnPage : public Owner {
public:
    /// `provider` is also the member of the configuration that holds the page's address. The query of its links begins
    /// with `queryStart`.
    SignOnPage(std::string provider, const std::string& queryStart);

    bool IsConfigured() const;
    /// Resolves with the rest of the link's query.
    Promise<std::string> Open();
    /// Stops waiting. The promise is left unsettled.
    void Abandon() { pending.reset(); }

private:
    void OnDeepLinkReceived(const std::string& link);

    std::string provider;
    std::string marker;
    std::optional<Promise<std::string>> pending;
};
