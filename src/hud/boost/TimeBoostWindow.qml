import QtQuick
import QtQuick.Layouts
import Kit
import "../overlay"

Dialog {
    id: dialog

    property int questionsLeft: 0

    component Offer: Plate {
        property alias heading: heading.text
        property alias icon: picture.source

        implicitWidth: 580
        implicitHeight: 510
        radius: 36

        Picture {
            anchors.centerIn: picture
            source: "rays"
            size: 300

            NumberAnimation on rotation  {
                from: 0
                to: 360
                duration: 24000
                loops: Animation.Infinite
            }
        }
        Label {
            id: heading

            anchors.horizontalCenter: parent.horizontalCenter
            y: 20
            size: 44
        }
        Picture {
            id: picture

            anchors.horizontalCenter: parent.horizontalCenter
            y: 100
            size: 190
        }
        Label {
            anchors.horizontalCenter: parent.horizontalCenter
            y: 306
            text: "15 questions"
        }
    }

    title: "Time Boost"
    icon: "boost"
    panelWidth: 1300

    Row {
        Layout.alignment: Qt.AlignHCenter
        spacing: 12

        Picture {
            source: "right"
            size: 76
        }
        Picture {
            y: 12
            source: "arrow-right"
            size: 52
        }
        Picture {
            source: "hourglass"
            size: 76
        }
        Picture {
            source: "hourglass"
            size: 76
        }
        ReadingText {
            height: 76
            leftPadding: 12
            text: "Right answers move time twice as far!"
        }
    }
    Row {
        Layout.alignment: Qt.AlignHCenter
        spacing: 40

        Offer {
            tone: Theme.gold
            heading: "Free every day"
            icon: "gift"

            ConfirmButton {
                objectName: "Activate"
                anchors.horizontalCenter: parent.horizontalCenter
                y: 370
                width: 520
                icon: usable ? "boost" : "moon"
                size: usable ? 44 : 32
                text: "Start"
            }
        }
        Offer {
            tone: Theme.aqua
            heading: "Extra boost"
            icon: "boost"

            Button {
                objectName: "Buy"
                anchors.horizontalCenter: parent.horizontalCenter
                y: 370
                width: 520

                Row {
                    anchors.centerIn: parent
                    spacing: 20

                    Caption {
                        anchors.verticalCenter: parent.verticalCenter
                        text: "Buy"
                        size: 44
                    }
                    PriceTag {
                        objectName: "Price"
                        size: 44
                    }
                }
                Spinner {
                    objectName: "Waiting"
                    x: 24
                    y: 14
                    size: 64
                    visible: false
                }
            }
        }
    }
    RowLayout {
        spacing: 12

        Label {
            Layout.fillWidth: true
            text: dialog.questionsLeft > 0 ? "Boosted questions left: " + dialog.questionsLeft : ""
        }
        Label {
            text: "You have"
        }
        Counter {
            objectName: "Balance"
            implicitWidth: 220
            icon: "vuviro"
            iconSize: 72
            interactable: false
        }
    }
}
