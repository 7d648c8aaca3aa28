import QtQuick
import QtQuick.Layouts
import Kit

Dialog {
    title: "Sampler"
    icon: "book"
    panelWidth: 1500

    RowLayout {
        ConfirmButton {
            objectName: "Buy"
            text: "Buy"

            PointerCursor {
                objectName: "PencilCursor"
                source: "pencil"
                hotSpot: Qt.point(4, 28)
            }
        }
        Button {
            objectName: "Locked"
            text: "Locked"
            icon: "lock"
            interactable: false
            toolTip: "Not yet"
        }
        Button {
            text: "Shop"
            icon: "shop"
            stacked: true
        }
        IconButton {
            icon: "speaker"
        }
        Item {
            objectName: "Tabs"
            implicitWidth: 420
            implicitHeight: 96
            Tab {
                objectName: "First"
                text: "One"
                selected: true
            }
            Tab {
                objectName: "Second"
                text: "Two"
                x: 220
            }
        }
        Badge {
            text: "3"
        }
        PriceTag {
            text: "120"
        }
    }
    RowLayout {
        Field {
            objectName: "Name"
            placeholder: "Your name"
            icon: "person"
            maximumLength: 5
        }
        Field {
            objectName: "Secret"
            masked: true
        }
    }
    RowLayout {
        Slider {
            objectName: "Volume"
            value: 0.3
        }
        Bar {
            value: 0.6
            text: "3/5"
        }
        Checkbox {
            objectName: "Remember"
            text: "Remember me"
        }
    }
    Caption {
        objectName: "Heading"
        text: "Well done"
    }
    ReadingText {
        objectName: "Story"
        Layout.fillWidth: true
        text: "Why did the otter carry a flat stone?"
    }
    Picture {
        objectName: "Backdrop"
        visible: false
        source: "book"
        size: 480
    }
    Item {
        objectName: "Captions"
        visible: false
        implicitWidth: 1400
        implicitHeight: 140
        Caption {
            objectName: "Alpha"
            visible: false
            text: "Alpha"
            size: 110
            color: "#e0463c"
        }
        Caption {
            objectName: "Bee"
            visible: false
            x: 450
            text: "Bee"
            size: 110
            color: "#ffd23c"
        }
        Caption {
            objectName: "Cocoa"
            visible: false
            x: 900
            text: "Cocoa"
            size: 110
            outline: "#2a6e3f"
        }
    }
    Item {
        objectName: "Hidden"
        visible: false
        Label {
            objectName: "ShownInside"
        }
        Label {
            objectName: "HiddenInside"
            visible: false
        }
    }
    ScrollView {
        id: list
        objectName: "List"
        Layout.fillWidth: true
        implicitHeight: 260
        Column {
            width: list.innerWidth
            spacing: 12
        }
    }
}
