import QtQuick
import QtQuick.Layouts
import Kit

Dialog {
    title: "Story Prizes"
    icon: "gift"
    tone: Theme.gold
    panelWidth: 1640

    Item {
        Layout.fillWidth: true
        implicitHeight: 520

        ScrollView {
            id: view

            anchors.fill: parent
            horizontal: true

            Row {
                objectName: "RewardList"
                height: view.innerHeight
                spacing: 20
            }
        }
        Spinner {
            objectName: "LoadingContent"
            anchors.centerIn: parent
            size: 120
        }
    }
}
