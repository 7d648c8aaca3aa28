/*
 * Finds a page's address in the configuration by its short name, "terms" becoming "page_terms".
 */
#include "account/settings/OutsidePages.h"

#include "core/Config.h"
#include "engine/platform/Platform.h"
#include "engine/text/Url.h"

namespace OutsidePages {
namespace {

std::optional<std::string> Address(std::string_view page) {
    return Config::Get("page_" + std::string(page));
}

} // namespace

bool IsOffered(std::string_view page) {
    return Address(page).has_value();
}

bool Open(std::string_view page, const std::string& suffix) {
    const auto address = Address(page);
    // False without an address. The suffix alone is percent-encoded; the address goes in
    // unchanged.
    return address && Platform::OpenUrl(*address + PercentEncode(suffix));
}

} // namespace OutsidePages
