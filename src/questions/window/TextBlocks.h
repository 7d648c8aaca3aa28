#pragma once

#include <string>
#include <vector>

namespace Brimwold::Education {

/// One piece of a page, from top to bottom.
struct TextBlock {
    enum class Kind { Text, Space, Picture };

    Kind kind = Kind::Text;
    /// Markup, or a picture's address.
    std::string content;

    bool operator==(const TextBlock&) const = default;
};

/// A paragraph that is just "*break*" is a space, an empty line parts two texts, and `<img src="..."/>` is a picture
/// whose address is the element's first quoted value.
std::vector<TextBlock> ParseText(const std::vector<std::string>& paragraphs);

} // namespace Brimwold::Education
