#pragma once

#include <string>

/// What loading and playing the base asks of the tutorial. The tutorial implements it and hands it to the scene manager
/// as the main scene is built; while it has none, the base plays as if no tutorial ran.
class BaseTutorial {
public:
    virtual ~BaseTutorial() = default;

    /// Its window is open.
    virtual bool IsRunning() const = 0;
    /// The first part is behind the player, or no tutorial is running: the base may show all it has.
    virtual bool FinishedPartOne() const = 0;
    /// The version that the game plays; a player part way through another starts this one again.
    virtual int Version() const = 0;
    /// Sets the signed-in game at the player's step, before the base is loaded.
    virtual void SetStep(int step) = 0;
    /// Opens the tutorial's window and plays the variant from the player's step.
    virtual void Open(const std::string& variant) = 0;
};
