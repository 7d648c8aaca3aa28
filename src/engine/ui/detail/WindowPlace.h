#pragma once

#include <QMargins>
#include <QRect>
#include <QSize>
#include <optional>

class QWindow;

/// Where the program's window opens and how it is remembered. It opens where it was left, if that still lies on a
/// screen, and otherwise in the middle of the primary screen's free area, the part that no panel or dock takes. Either
/// way the whole of it, with its title bar and borders, lies within that area; a window manager adds those only once
/// the window is shown, so the window is fitted again when they are known.
namespace WindowPlace {

struct Place {
    /// Of the window's inside, without its frame; when maximised, where it goes back to.
    QRect normal;
    bool maximised = false;
};

/// The inside of a window of `wanted` size, or of the remembered place, that fits within `free` with `frame` around it.
QRect Fit(const std::optional<Place>& remembered, QSize wanted, QSize minimum, const QRect& free,
          const QMargins& frame);

/// Shows the window, placed as above.
void Show(QWindow& window, QSize wanted);
/// Keeps its place for the next start.
void Remember(const QWindow& window);

} // namespace WindowPlace
