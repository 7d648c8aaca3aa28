import QtQuick
import "../../hud/rewards"

// One reward that a friend owns, to look at only.
RewardItem {
    width: 190
    showDescription: false
}
