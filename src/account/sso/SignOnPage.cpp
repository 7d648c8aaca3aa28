/*
 * Opens a provider's page in the browser and waits for the deep link that answers it. The
 * constructor fixes the marker and subscribes to links, Open creates the pending promise, and the
 * first link with the marker resolves and clears it.
 */
#include "account/sso/SignOnPage.h"

#include "core/Config.h"
#include "engine/platform/DeepLinks.h"
#include "engine/platform/Platform.h"

// The marker reads `this->provider` because the parameter of that name has already been moved
// from. This relies on `provider` being declared before `marker` in the class.
SignOnPage::SignOnPage(std::string provider, const std::string& queryStart)
    : provider(std::move(provider)), marker(fmt::format("login/{}?{}", this->provider, queryStart)) {
    DeepLinks::OnActivated().Add(this, &SignOnPage::OnDeepLinkReceived);
}

bool SignOnPage::IsConfigured() const {
    return Config::Get(provider).has_value();
}

Promise<std::string> SignOnPage::Open() {
    const std::string page = Config::Get(provider).value_or("");
    // Any query or fragment in the configured address is cut off first, so "page?x=1" becomes
    // "page" before the game's own query is added. With neither present, find_first_of gives npos
    // and the whole address stays.
    if (!Platform::OpenUrl(page.substr(0, page.find_first_of("?#")) + "?target=quillhaven&platform=web"))
        return Promise<std::string>::Rejected(Error("The sign-in page could not be opened."));
    // A second call replaces the promise of the first, which then stays unsettled.
    return pending.emplace();
}

void SignOnPage::OnDeepLinkReceived(const std::string& link) {
    const std::string address = link.substr(0, link.find('#'));
    const std::size_t at = address.find(marker);
    if (!pending || at == address.npos) return;
    pending->Resolve(address.substr(at + marker.size()));
    pending.reset();
}
