#pragma once

#include <boost/describe/enum.hpp>

/// The things that are introduced to a player the first time they meet them. The names are stored in the saved base.
BOOST_DEFINE_ENUM_CLASS(ExplainableFeature, ViziduVuzi, ZodevTree, ZodevStorage, TaleWeaver, RidiravurevTank,
                        RidiravurevWell, Hatch, FigmentPool, Temple, Grumbol, Snakeroot, Wall, Bulb, Blorp, Oppi,
                        CrystalTower, AvatarLodge, ShopBuildings, ShopRewards, Challenges, Inventory, AttackLogs,
                        Season)
