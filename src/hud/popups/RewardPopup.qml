import QtQuick
import QtQuick.Layouts
import Kit
import "../rewards"

Dialog {
    icon: "trophy"
    tone: Theme.gold
    panelWidth: 1100
    closable: false

    RewardItem {
        objectName: "RewardItem"
        Layout.alignment: Qt.AlignHCenter
        implicitWidth: 460
    }
    ConfirmButton {
        objectName: "Collect"
        Layout.alignment: Qt.AlignHCenter
        text: "Collect"
        icon: "backpack"
    }
}
