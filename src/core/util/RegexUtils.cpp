/*
 * Validates an e-mail address by splitting it at an "@" and checking each side with small
 * character tests. A domain in brackets must be four groups of digits, and any other must be a
 * dotted name. The helpers work on views into the caller's text, so they copy no characters.
 */
#include "core/util/RegexUtils.h"

#include <algorithm>
#include <vector>

// Written by hand: a backtracking matcher takes exponential time on a long domain that almost fits.
namespace {

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

bool IsAlphaNum(char c) {
    return IsDigit(c) || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

/// Everything beyond ASCII counts as a letter.
bool IsWordOrHyphen(char c) {
    // The cast matters where char is signed: bytes of 0x80 and above would be negative there and
    // fail the comparison.
    return IsAlphaNum(c) || c == '_' || c == '-' || static_cast<unsigned char>(c) >= 0x80;
}

std::vector<std::string_view> Labels(std::string_view text) {
    std::vector<std::string_view> labels;
    // Empty pieces are kept, so "a..b" gives "a", "" and "b", and the callers can reject the gap.
    // Even an empty text yields one label.
    for (size_t dot; (dot = text.find('.')) != text.npos; text.remove_prefix(dot + 1))
        labels.push_back(text.substr(0, dot));
    labels.push_back(text);
    return labels;
}

bool IsLocalPart(std::string_view local) {
    // A quoted part needs something between its quotes, and its last quote must not follow a
    // backslash.
    if (local.starts_with('"'))
        return local.size() > 2 && local.ends_with('"') && !local.ends_with("\\\"") && local.find('\n') == local.npos;
    constexpr std::string_view Punctuation = ".!#$%&'*+/=?^`{}|~";
    return !local.empty() && IsAlphaNum(local.front()) && IsAlphaNum(local.back()) && local.find("..") == local.npos &&
           std::ranges::all_of(local, [&](char c) { return IsWordOrHyphen(c) || Punctuation.find(c) != local.npos; });
}

bool IsAddressLiteral(std::string_view domain) {
    if (!domain.ends_with(']')) return false;
    // The caller has seen the opening bracket and the line above the closing one, so there are at
    // least two characters and the subtraction cannot wrap.
    const auto groups = Labels(domain.substr(1, domain.size() - 2));
    return groups.size() == 4 && std::ranges::all_of(groups, [](std::string_view group) {
               return !group.empty() && group.size() <= 3 && std::ranges::all_of(group, IsDigit);
           });
}

bool IsDomainName(std::string_view domain) {
    const auto labels = Labels(domain);
    const auto isLabel = [](std::string_view label) {
        return !label.empty() && IsAlphaNum(label.front()) && std::ranges::all_of(label, IsWordOrHyphen);
    };
    const std::string_view last = labels.back();
    // The last label is held to stricter rules than the others: 2 to 24 bytes, with no underscore
    // and nothing beyond ASCII.
    return labels.size() >= 2 && std::ranges::all_of(labels, isLabel) && last.size() >= 2 && last.size() <= 24 &&
           IsAlphaNum(last.back()) && std::ranges::all_of(last, [](char c) { return IsAlphaNum(c) || c == '-'; });
}

} // namespace

bool RegexUtils::isValidEmail(std::string_view email) {
    // The last "@" divides the address, because a quoted local part may contain one itself, as in
    // "a@b"@example.com.
    const size_t at = email.rfind('@');
    if (at == email.npos || !IsLocalPart(email.substr(0, at))) return false;
    const std::string_view domain = email.substr(at + 1);
    return domain.starts_with('[') ? IsAddressLiteral(domain) : IsDomainName(domain);
}

std::string RegexUtils::removeNonAlphaNum(std::string_view input) {
    std::string kept(input);
    std::erase_if(kept, [](char c) { return !IsAlphaNum(c); });
    return kept;
}
