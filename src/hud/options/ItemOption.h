#pragma once

#include <boost/describe/enum.hpp>

#include <string>
#include <vector>

class BaseItemScript;

/// The buttons of the option bar, in the order in which they appear. The layout names them likewise.
BOOST_DEFINE_ENUM_CLASS(ItemOption, Teleport, Clan, Hero, Question, Pets, AvatarItems, Skins, Help, Upgrade, Train,
                        Research, Add, Remove, Info, SelectRow, Rotate, Open, ClearObstacle)

/// The options that fit an item's kind and state, in order.
std::vector<ItemOption> OptionsFor(BaseItemScript& item);
std::string OptionsTitle(const BaseItemScript& item);
