#pragma once

#include <string>
#include <string_view>

/// The pages for grown-ups that the configuration names ("page_terms", "page_privacy", "page_deletion",
/// "page_feedback", "page_newsletter"). They open in the desktop's browser, and only ever behind a parental gate.
namespace OutsidePages {

bool IsOffered(std::string_view page);
/// `suffix` is appended to the address, as the feedback page takes the player's id.
bool Open(std::string_view page, const std::string& suffix = {});

} // namespace OutsidePages
