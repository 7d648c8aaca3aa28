import QtQuick
import QtQuick.Layouts
import Kit

Dialog {
    component Total: Row {
        property alias icon: picture.source
        property alias value: label

        spacing: 8

        Picture {
            id: picture

            anchors.verticalCenter: parent.verticalCenter
            size: 56
        }
        Label {
            id: label

            anchors.verticalCenter: parent.verticalCenter
            size: 38
        }
    }

    component Row3: Plate {
        Layout.fillWidth: true
        implicitHeight: 96
        color: Theme.paper.light
        edge: Theme.paper.dark

        Label {
            objectName: "Username"
            x: 24
            anchors.verticalCenter: parent.verticalCenter
            width: parent.width - 420
            elide: Text.ElideRight
            wrapMode: Text.NoWrap
        }
        Row {
            anchors.right: parent.right
            anchors.rightMargin: 24
            anchors.verticalCenter: parent.verticalCenter
            spacing: 12

            Picture {
                anchors.verticalCenter: parent.verticalCenter
                source: "trophy"
                size: 48
            }
            Label {
                objectName: "AttackerShards"
                anchors.verticalCenter: parent.verticalCenter
                width: 90
            }
            Picture {
                anchors.verticalCenter: parent.verticalCenter
                source: "shard"
                size: 48
            }
            Label {
                objectName: "ShardChange"
                anchors.verticalCenter: parent.verticalCenter
                width: 90
            }
        }
    }

    title: "While You Were Away"
    icon: "shield"
    tone: Theme.navigate
    panelWidth: 1200

    RowLayout {
        Layout.alignment: Qt.AlignHCenter
        spacing: 20

        Picture {
            objectName: "WinVuzad"
            source: "trophy"
            size: 96
        }
        Picture {
            objectName: "LoseVuzad"
            source: "cloud"
            size: 96
        }
        Label {
            objectName: "MainTitle"
            Layout.maximumWidth: 900
            size: 40
        }
    }
    Row3 {
        objectName: "Row1"
    }
    Row3 {
        objectName: "Row2"
    }
    Row3 {
        objectName: "Row3"
    }
    RowLayout {
        Layout.alignment: Qt.AlignHCenter
        spacing: 36

        Total {
            icon: "zodev"
            value.objectName: "ZodevChange"
        }
        Total {
            icon: "ridiravurev"
            value.objectName: "RidiChange"
        }
        Total {
            icon: "shard"
            value.objectName: "TotalShardChange"
        }
        Total {
            icon: "trophy"
            value.objectName: "ShardAmount"
        }
        Total {
            icon: "shield"
            value.objectName: "ShieldAddition"
        }
    }
}
