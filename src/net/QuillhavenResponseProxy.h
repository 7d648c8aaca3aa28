#pragma once

#include "net/BrimwoldError.h"

#include <set>

/// The response proxy of every service client. It ends the session on a 401, except from a sign-in address, and logs
/// each failure. The log service's own failures do neither.
class QuillhavenResponseProxy : public IResponseProxy {
public:
    static QuillhavenResponseProxy* GetInstance();

    /// Addresses are matched exactly.
    void WhitelistEndpoint(const std::string& endpoint) { whitelist.insert(endpoint); }
    bool IsWhitelisted(const std::string& endpoint) const { return whitelist.contains(endpoint); }
    bool IsIgnored(const std::string& endpoint) const;

    void OnError(const BrimwoldError& error) override;

private:
    std::set<std::string> whitelist;
};
