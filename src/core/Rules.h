#pragma once

/// The tunables that the server's version document may replace: each starts at the value here, and a document that
/// gives one above 0 replaces it. A signed-in game plays by the ones it was started with.
struct Rules {
    float secondsBetweenSaves = 45;
    /// Game minutes that earn one stored attack.
    int minsTillAttack = 300;
    /// The most attacks that can be stored.
    int maxAttacks = 5;
    /// The length of a battle.
    int secondsToAttack = 180;
    /// The share of the defender's stored resources that an attack can loot.
    float percentToLoot = 0.2f;
    int percentDamageOneStar = 50;
    int percentDamageTwoStars = 100;
    /// Failed saves in a row that open the no-internet window.
    int triesToUpdate = 3;
};
