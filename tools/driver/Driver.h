#pragma once

#include "engine/math/Vector.h"

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

class HostWindow;

/// Plays whatever is in the window as a player would, on virtual time: its presses and keys are real events that go
/// through hit testing, and the game moves only while the driver waits. Every frame first lets requests in flight
/// finish.
///
/// A target is "#ObjectName", "#Ancestor/ObjectName", or the whole of a visible text. Positions are pixels from the
/// upper left corner, as in a screenshot. What a player could not do throws a Driver::Failure that says why.
class Driver {
public:
    struct Options {
        int width = 1920;
        int height = 1080;
        std::uint64_t seed = 1;
        bool headless = true;
        /// For a real window: as the client configuration's "renderer".
        std::optional<std::string> renderer;
    };

    struct Control {
        std::string name;
        std::string text;
        bool enabled = false;
        /// Another window lies over it, or it is scrolled out of sight.
        bool covered = false;
        /// Here (x, y) is the upper left corner.
        Rect rect;
    };

    struct Failure : std::runtime_error {
        using runtime_error::runtime_error;
    };

    enum class Device { Mouse, Finger };

    Driver() : Driver(Options{}) {}
    explicit Driver(const Options& options);
    ~Driver();

    void Step();
    /// Runs `action` before every step from now on.
    void BeforeEachStep(std::function<void()> action) { beforeStep.push_back(std::move(action)); }
    void Wait(float seconds);
    /// False when the condition still does not hold after this much game time.
    [[nodiscard]] bool WaitUntil(const std::function<bool()>& condition, float seconds = 60);
    /// Waits for a visible text that contains this one, or for a visible "#ObjectName".
    void Until(const std::string& target, float seconds = 60);
    void UntilGone(const std::string& target, float seconds = 60);
    /// Frames do not wait for the answers that this scripted peer is holding back.
    template <class Peer>
    void Watch(const Peer& peer) {
        heldAnswers.push_back([&peer] { return peer.Held(); });
    }

    /// Those of the windows, then the labels that stand in the world.
    std::vector<std::string> Texts() const;
    std::vector<Control> Controls() const;
    /// As Until() asks.
    bool Shows(const std::string& target) const;
    std::string TextOf(const std::string& target) const;
    bool IsEnabled(const std::string& target) const;
    /// The middle of a target, after scrolling it into sight.
    Vector2 Locate(const std::string& target);
    /// Where the middle of a cell of the grid is drawn.
    Vector2 LocateCell(float x, float z) const;

    /// What taps and drags are made with.
    void Use(Device newDevice) { device = newDevice; }
    void Tap(const std::string& target);
    void TapAt(Vector2 point);
    void TapCell(int x, int z) { TapAt(LocateCell(float(x), float(z))); }
    /// Rests before it lets go, unless it is to `fling`.
    void Drag(Vector2 from, Vector2 to, bool fling = false);
    void DragCell(int fromX, int fromZ, int toX, int toZ);
    void Press(Vector2 point);
    void MoveTo(Vector2 point);
    void Release();
    void Pinch(Vector2 middle, float fromDistance, float toDistance);
    /// Where the pointer last was. Positive steps turn away from the player.
    void Wheel(int steps);
    /// Into the focused field.
    void Type(const std::string& text);
    /// Taps a field, and types over what it holds.
    void Fill(const std::string& target, const std::string& text);
    /// "Return", "Tab", "Backspace", "Ctrl+A"...
    void Key(const std::string& name);

    void Resize(int width, int height);
    void Shot(const std::filesystem::path& file);
    /// A real window draws when the window system asks it to, on the wall clock, while the driver steps the game as
    /// fast as it can, so it may still show an earlier step. This draws it again, so that a picture taken of the
    /// display shows what the game holds now. Headless, there is nothing on a display to bring up to date.
    void ShowNow();
    /// The normal quit path, to its end.
    void Quit();

    /// The links that the game asked the desktop to open.
    std::vector<std::string> openedLinks;

private:
    void AwaitDevices();

    std::unique_ptr<HostWindow> window;
    std::vector<std::function<int()>> heldAnswers;
    std::vector<std::function<void()>> beforeStep;
    /// Waits that took too long once, and that frames no longer wait for.
    int givenUp = 0;
    bool headless = true;
    Device device = Device::Mouse;
    Vector2 pointer;
};
