import QtQuick
import QtQuick.Layouts
import Kit
import "../rewards"
import "../thumbnails"

Dialog {
    title: "New!"
    icon: "star"
    panelWidth: 760

    Item {
        Layout.fillWidth: true
        implicitHeight: 360

        Sunburst {
            size: 380
        }
        AssetThumbnail {
            objectName: "Thumbnail"
            anchors.centerIn: parent
            width: 480
            height: 320
        }
    }
    Label {
        objectName: "Name"
        Layout.fillWidth: true
        size: 44
        horizontalAlignment: Text.AlignHCenter
    }
    ReadingText {
        objectName: "Question"
        Layout.alignment: Qt.AlignHCenter
        text: "Use it now?"
    }
    ConfirmButton {
        objectName: "Yes"
        Layout.alignment: Qt.AlignHCenter
        text: "Yes"
    }
}
