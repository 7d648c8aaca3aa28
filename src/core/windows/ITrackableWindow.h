#pragma once

#include <string>

/// A window whose button events go to analytics, each named WindowID() + ":" + the event's key.
class ITrackableWindow {
public:
    virtual std::string WindowID() const = 0;

protected:
    ~ITrackableWindow() = default;
};
