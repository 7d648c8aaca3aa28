import QtQuick

// A row of the achievement window.
AchievementCard {
    menuItem: true
}
