#pragma once

#include <string_view>

/// How the windows of one template are opened.
struct WindowRule {
    /// Counts as an open menu, so the base ignores taps meanwhile.
    bool menu = false;
    bool sound = false;
    /// Refused while one is open.
    bool once = false;
    /// Outlasts the closing of all windows.
    bool untracked = false;
};

/// The plain rule for a template that the table does not name.
WindowRule RuleForWindow(std::string_view name);
