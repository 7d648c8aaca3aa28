#pragma once

#include <boost/describe/class.hpp>

#include <string>

/// What a player's avatar wears, says and does. Item ids are a kind and a number: "head 3".
struct AvatarData {
    std::string head = "head 0";
    std::string body = "body 0";
    std::string message = "message 1";
    std::string messageText = "Think you can take down my haven? In your dreams!";
    std::string dance = "dance 4";
    std::string power = "attack 1";
    int lvl = 1;

    /// Replaces retired costumes.
    void FixCostumeIssues();
};

BOOST_DESCRIBE_STRUCT(AvatarData, (), (head, body, message, messageText, dance, power, lvl))
