import QtQuick
import QtQuick.Layouts
import Kit
import "../inventory"

Dialog {
    icon: "paint"
    panelWidth: 1760
    panelHeight: 940

    RewardList {
        objectName: "RewardList"
        Layout.fillWidth: true
        Layout.fillHeight: true
    }
}
