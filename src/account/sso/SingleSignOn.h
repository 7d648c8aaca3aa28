#pragma once

#include "account/sso/SignOnPage.h"

// The three providers. Each Login() opens the provider's page, and resolves with a session token whose payload can be
// read. No error holds a token.

class GoogleSSOLogin : public SignOnPage {
public:
    GoogleSSOLogin();
    Promise<std::string> Login();
};

class CleverSSOHandler : public SignOnPage {
public:
    CleverSSOHandler();
    Promise<std::string> Login();
};

/// A desktop has no dialog of Apple's, so a page stands in for it. Its link carries "id_token", "user" and perhaps
/// "given_name" and "family_name", or else an "error"; the identity service exchanges these for a session.
class AppleSSOHandler : public SignOnPage {
public:
    /// The `kind` of the error with which a failed exchange is rejected.
    static constexpr auto ExchangeFailed = "HttpRequest";

    AppleSSOHandler();
    Promise<std::string> Login();
};
