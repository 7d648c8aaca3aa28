/*
 * Compares positions and names loosely, and flattens a service error's data into one line.
 */
#include "core/util/CollectionUtils.h"

#include "engine/math/Vector.h"
#include "engine/runtime/Error.h"

float CollectionUtils::diffrence2D(const Vector3& a, const Vector3& b) {
    return Distance(Vector2{a.x, a.y}, Vector2{b.x, b.y});
}

std::string CollectionUtils::ClearInts(std::string_view input) {
    std::string text(input);
    std::erase_if(text, [](char c) { return c >= '0' && c <= '9'; });
    return text;
}

bool CollectionUtils::ListContainsWithoutInt(std::string_view test, const std::vector<std::string>& list) {
    // Digits are stripped from both sides, so "Hat12" is found in a list that holds "Hat7".
    return std::ranges::find(list, ClearInts(test), ClearInts) != list.end();
}

std::string CollectionUtils::UnpackBrimwoldErrorException(const std::exception& error) {
    std::string text;
    // The cast gives null for other exception types, which leaves the text empty.
    if (const auto* serviceError = dynamic_cast<const Error*>(&error))
        for (const auto& [key, value] : serviceError->data) text += " | " + value;
    return text;
}
