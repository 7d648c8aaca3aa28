import QtQuick
import QtQuick.Layouts
import Kit
import "../../hud/thumbnails"

// The choice of a first pet: three cards and the button that takes the one chosen.
Dialog {
    title: "CHOOSE YOUR FIRST PET!"
    icon: "paw"
    tone: Theme.violet
    closable: false
    panelWidth: 1300
    panelHeight: 760

    component SelectionCard: Card {
        property int petId

        width: 360
        height: 440
        transformOrigin: Item.Center

        Rectangle {
            objectName: "ThumbnailBackground"
            anchors.fill: parent
            anchors.margins: 10
            radius: Theme.radius - 10
            color: Theme.paper.light
        }
        AssetThumbnail {
            objectName: "Thumbnail"
            anchors.fill: parent
            anchors.margins: 30
        }
        Rectangle {
            objectName: "Outline"
            anchors.fill: parent
            radius: Theme.radius
            color: "transparent"
            border.color: Theme.gold.middle
            border.width: 8
            visible: false
        }
        Picture {
            objectName: "Tick"
            anchors.horizontalCenter: parent.horizontalCenter
            y: parent.height - height / 2
            source: "check"
            size: 90
            visible: false
        }
    }

    Item {
        Layout.fillWidth: true
        Layout.fillHeight: true

        Row {
            objectName: "Cards"
            anchors.horizontalCenter: parent.horizontalCenter
            y: 10
            spacing: 30

            SelectionCard {
                objectName: "PetCard11"
                petId: 11
            }
            SelectionCard {
                objectName: "PetCard12"
                petId: 12
            }
            SelectionCard {
                objectName: "PetCard13"
                petId: 13
            }
        }
        ConfirmButton {
            objectName: "ConfirmButton"
            y: 500
            width: 320
            text: "This one!"
        }
    }
}
