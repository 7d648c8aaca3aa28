#pragma once

#include <boost/describe/enum.hpp>

/// The parts of the saved base whose changes are tracked. Each is named like the member it stands for, but for
/// `enemiesSeen`, a counter that travels inside `attackData`.
BOOST_DEFINE_ENUM_CLASS(SaveKey, gameClock, qStreak, queues, stringQueues, buildings, troops, attackData, resources,
                        labQueue, troopLevels, troopQueue, xp, petProgress, tutorialStep, avatarData, timeBoostData,
                        rewards, backgroundId, troopSkins, enemiesSeen)
