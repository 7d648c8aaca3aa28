#pragma once

#include "net/BrimwoldError.h"

#include <set>

/// The response proxy of every service client. It ends the session on a 401, except from a sign-in address, and logs
/// each failure. The log service's own failures do neither.
class QuillhavenResponseProxy : public IResponseProxy {
public:
    static QuillhavenResponseProxy* GetInstance();

    /// Addresses are matched exactly. The sign-in addresses are always on the list: a 401 from them means a wrong
    /// password, not an expired session.
    void WhitelistEndpoint(const std::string& endpoint) { whitelist.insert(endpoint); }
    bool IsWhitelisted(const std::string& endpoint) const;
    bool IsIgnored(const std::string& endpoint) const;

    void OnError(const BrimwoldError& error) override;

private:
    std::set<std::string> whitelist;
};
