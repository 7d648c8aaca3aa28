import QtQuick

// A row of the achievement window.
AchievementCard {
    width: parent ? parent.width : 1560
    menuItem: true
}
