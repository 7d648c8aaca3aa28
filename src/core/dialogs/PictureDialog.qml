import QtQuick
import QtQuick.Layouts
import Kit

// A dialog that leads with a picture and says one thing, the child "Message". Its buttons follow as children.
Dialog {
    property alias picture: picture.source
    property alias message: message.text

    closable: false

    Item {
        Layout.alignment: Qt.AlignHCenter
        implicitWidth: 220
        implicitHeight: 220

        Rectangle {
            anchors.fill: parent
            radius: width / 2
            color: Theme.paper.middle
        }

        Picture {
            id: picture

            anchors.centerIn: parent
            size: 170
        }
    }

    ReadingText {
        id: message

        objectName: "Message"
        Layout.fillWidth: true
        horizontalAlignment: Text.AlignHCenter
    }
}
