#include "net/Masking.h"

#include "engine/text/Strings.h"
#include "engine/text/Url.h"
#include "net/Network.h"

// The standard library's expressions recurse once a character, and a long answer would overflow the stack.
#include <boost/regex.hpp>

#include <algorithm>

namespace {

/// Anything shorter would blot out ordinary words and numbers.
constexpr std::size_t ShortestRememberedSecret = 3;

struct Rule {
    boost::regex pattern;
    /// "$1" keeps what led up to the secret.
    std::string replacement;
};

Rule MaskAfter(const std::string& lead, const std::string& secret, const std::string& quote = "") {
    return {boost::regex("(" + lead + ")(?:" + secret + ")", boost::regex::icase),
            fmt::format("${{1}}{0}{1}{0}", quote, MaskedValue)};
}

const std::vector<Rule>& Rules() {
    const std::string sensitive = R"((?:\w*(?:token|password|secret|e?mail|authorization|class_?codes?|hmac)\w*)"
                                  R"(|(?:user|nick|first|last|full|player|class|display|teacher|student)?_?name)"
                                  R"(|\w*(?:username|nickname|api-?_?key)|\w+_key|codes|enabledUsers))";
    static const std::vector<Rule> rules{
        MaskAfter('"' + sensitive + R"("\s*:\s*)", R"("(?:[^"\\]++|\\.)*+"?|\[[^\]]*+\]?|\d+)", "\""),
        // The same inside a JSON text that is itself the value of a member.
        MaskAfter(R"(\\")" + sensitive + R"(\\"\s*:\s*\\")", R"([^\\]++)"),
        MaskAfter(R"([?&](?:code|)" + sensitive + ")=", R"([^&\s]++)"),
        MaskAfter(R"(/(?:class|info|search)/(?!nickname))", R"([^/?\s"]++)"),
        MaskAfter(R"(\b(?:JWT[ +]|Bearer ))", R"([\w+/=-]*+\.[\w+/=.-]++|(?<=Bearer )\S++)"),
        MaskAfter("", R"(\beyJ[\w+/=.-]{8,}+)"),
        MaskAfter("", R"((?<![\w.+-])[\w.+-]++@[\w-]++\.[\w.-]++)"),
    };
    return rules;
}

bool IsAlphanumeric(char c) {
    return std::isalnum(static_cast<unsigned char>(c));
}

std::string MaskWord(const std::string& text, const std::string& lowerCaseWord) {
    const std::string lowerCase = ToLower(text);
    std::string masked;
    std::size_t copied = 0;
    for (auto at = lowerCase.find(lowerCaseWord); at != text.npos; at = lowerCase.find(lowerCaseWord, at + 1)) {
        const std::size_t end = at + lowerCaseWord.size();
        if (at < copied || (at > 0 && IsAlphanumeric(text[at - 1])) || IsAlphanumeric(text[end])) continue;
        masked.append(text, copied, at - copied).append(MaskedValue);
        copied = end;
    }
    return masked.append(text, copied);
}

bool IsId(std::string_view piece) {
    return IsDigits(piece) || (piece.size() == 24 && std::ranges::all_of(piece, IsAlphanumeric));
}

} // namespace

std::string MaskSecrets(std::string_view text) {
    std::string masked(text);
    try {
        for (const Rule& rule : Rules()) masked = boost::regex_replace(masked, rule.pattern, rule.replacement);
    } catch (const std::runtime_error&) {
        // The text is too tangled to search, so none of it can be vouched for.
        return std::string(MaskedValue);
    }
    // Nothing has been given to remember before the game has started.
    if (const auto* network = Network::Find())
        for (const std::string& secret : network->secrets) masked = MaskWord(masked, secret);
    return masked;
}

void RememberSecret(std::string_view value) {
    if (value.size() < ShortestRememberedSecret) return;
    Network::Current().secrets.insert({ToLower(value), ToLower(PercentEncode(value))});
}

std::string MaskUrl(std::string_view url) {
    auto pieces = SplitNonEmpty(MaskSecrets(url.substr(0, url.find('?'))), '/');
    std::ranges::replace_if(pieces, IsId, MaskedValue);
    return Join(pieces, "/");
}
