import QtQuick
import Kit

Item {
    id: counter

    property int size: Theme.bodyText

    implicitWidth: Math.max(current.implicitWidth, next.implicitWidth)
    implicitHeight: current.implicitHeight
    clip: true

    Item {
        objectName: "ScrollParent"
        width: counter.width
        height: counter.height

        Caption {
            id: current

            objectName: "CurrentNumber"
            anchors.centerIn: parent
            size: counter.size
            text: "0"
        }

        Caption {
            id: next

            objectName: "NextNumber"
            anchors.centerIn: parent
            anchors.verticalCenterOffset: -counter.height
            size: counter.size
        }
    }
}
