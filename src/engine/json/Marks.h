#pragma once

#include <string_view>

/// Looking at the structure of a JSON text without parsing it.

/// Calls `visit(position, depth)` for each bracket, colon and comma outside the strings. A bracket counts as inside
/// what it opens or closes.
template <class Visit>
void ForEachJsonMark(std::string_view text, Visit visit) {
    int depth = 0;
    bool inString = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '"') {
            inString = !inString;
        } else if (inString) {
            if (c == '\\') ++i;
        } else if (c == '{' || c == '[') {
            visit(i, ++depth);
        } else if (c == '}' || c == ']') {
            visit(i, depth--);
        } else if (c == ':' || c == ',') {
            visit(i, depth);
        }
    }
}

inline int JsonDepth(std::string_view text) {
    int deepest = 0;
    ForEachJsonMark(text, [&deepest](std::size_t, int depth) {
        if (depth > deepest) deepest = depth;
    });
    return deepest;
}
