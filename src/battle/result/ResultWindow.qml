import QtQuick
import QtQuick.Layouts
import Kit

Dialog {
    id: dialog

    property bool victory: false

    component Amount: Row {
        property alias icon: picture.source
        property alias value: caption

        spacing: 10

        Picture {
            id: picture

            anchors.verticalCenter: parent.verticalCenter
            size: 64
        }
        Caption {
            id: caption

            anchors.verticalCenter: parent.verticalCenter
            size: 44
            text: "0"
        }
    }

    title: "Battle Over"
    icon: victory ? "trophy" : "cloud"
    tone: victory ? Theme.gold : Theme.side
    closable: false
    panelWidth: 1280

    Caption {
        objectName: "ResultText"
        Layout.alignment: Qt.AlignHCenter
        size: 72
    }
    Row {
        Layout.alignment: Qt.AlignHCenter
        spacing: 16

        Picture {
            objectName: "StarLeft"
            y: 30
            source: "star-empty"
            size: 120
        }
        Picture {
            objectName: "StarCentre"
            source: "star-empty"
            size: 150
        }
        Picture {
            objectName: "StarRight"
            y: 30
            source: "star-empty"
            size: 120
        }
    }
    Label {
        objectName: "TotalDamage"
        Layout.alignment: Qt.AlignHCenter
    }
    RowLayout {
        Layout.alignment: Qt.AlignHCenter
        spacing: 56

        Amount {
            icon: "zodev"
            value.objectName: "Gold"
        }
        Amount {
            icon: "ridiravurev"
            value.objectName: "Elixir"
        }
        Amount {
            icon: "xp"
            value.objectName: "XP"
        }
        Amount {
            objectName: "RemoveInSinglePlayer"
            icon: "shard"
            value.objectName: "Shards"
        }
    }
    Label {
        Layout.alignment: Qt.AlignHCenter
        text: "Figments used"
        size: 28
        color: Theme.softInk
    }
    Item {
        Layout.fillWidth: true
        implicitHeight: 230

        Row {
            objectName: "TroopsExpended"
            anchors.horizontalCenter: parent.horizontalCenter
            spacing: 12
            scale: 0.65
            transformOrigin: Item.Top
        }
    }
    ConfirmButton {
        objectName: "HomeButton"
        Layout.alignment: Qt.AlignHCenter
        icon: "home"
        text: "Return Home"
    }
}
