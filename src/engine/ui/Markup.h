#pragma once

#include "engine/math/Color.h"

#include <optional>
#include <string>
#include <string_view>

/// The game's own text markup: <b>, <i>, <u>, <br>, and <color=red> or <color=#RRGGBBAA>. Anything else between angle
/// brackets is text, so nothing that a server or a player wrote can fetch a picture or make a link.
namespace Markup {

/// The same text in the dialect that Qt draws.
std::string ToStyledText(std::string_view markup);
/// The words alone.
std::string Strip(std::string_view markup);
/// The colour of a text that one colour tag covers whole and that holds no other tag, as in
/// "<color=#FF0000FF>Defeat</color>".
std::optional<Color> WholeColor(std::string_view markup);

} // namespace Markup
