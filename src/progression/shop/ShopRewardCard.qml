import QtQuick
import "../../hud/rewards"

RewardItem {
    width: 272
    height: parent ? parent.height : 0
    showDescription: false
}
