import QtQuick
import QtQuick.Layouts
import Kit
import "../rewards"

Dialog {
    panelWidth: 1200

    Item {
        Layout.fillWidth: true
        implicitHeight: 640

        Picture {
            objectName: "Picture"
            anchors.fill: parent
        }
        Spinner {
            objectName: "Loading"
            anchors.centerIn: parent
            size: 140
            visible: false
        }
        // Tells the news in words when the picture cannot be had.
        Rectangle {
            id: standIn

            property string icon: "gift"
            property string text: "Something new is waiting for you!"

            objectName: "StandIn"
            anchors.fill: parent
            radius: Theme.radius
            color: Theme.side.middle
            visible: false

            Sunburst {
                anchors.verticalCenterOffset: -60
                size: 480
            }
            Picture {
                anchors.centerIn: parent
                anchors.verticalCenterOffset: -60
                source: standIn.icon
                size: 280
            }
            Caption {
                anchors.horizontalCenter: parent.horizontalCenter
                y: parent.height - 120
                text: standIn.text
                size: 50
            }
        }
        Badge {
            objectName: "DaysLeft"
            x: 20
            y: 20
            size: 40
            visible: false
        }
    }
    Row {
        Layout.alignment: Qt.AlignHCenter
        spacing: Theme.gap

        Button {
            objectName: "Claim"
            text: "Claim Reward"
            icon: "gift"
            visible: false
        }
        ConfirmButton {
            objectName: "ClaimAndWear"
            text: "Change Now!"
            icon: "costume"
            visible: false
        }
        ConfirmButton {
            objectName: "Store"
            text: "TAKE ME TO THE STORE"
            icon: "shop"
            visible: false
        }
    }
}
