#pragma once

#include <string>

/// What the shared windows and their openers tell the game's analytics: the screens that the player visits and what
/// the player does in them. The analytics lie above the windows, so they hand their own to Use() when they are
/// registered; until then nothing is told.
class PlayReports {
public:
    virtual void ScreenVisited(const std::string& screen, const std::string& fromScreen) const = 0;
    virtual void InfoScreenViewed(const std::string& screen) const = 0;
    /// The story video has closed: at its end, or left by the player.
    virtual void VideoClosed(bool forced) const = 0;
    /// A save had failed, and its retry has gone through.
    virtual void SaveFailed() const = 0;
    /// With the kind of notice and the reward that it showed.
    virtual void NoticeTapped(const std::string& kind, const std::string& reward) const = 0;
    /// What the player did in a window, by the window's id.
    virtual void WindowEvent(const std::string& windowId, const std::string& key) const = 0;

    /// Those handed to Use(), or ones that tell nothing.
    static const PlayReports& Current();
    /// `reports` must outlive every window.
    static void Use(const PlayReports& reports);

protected:
    ~PlayReports() = default;
};
