import QtQuick
import QtQuick.Layouts
import Kit

Dialog {
    title: "Tell us!"
    icon: "heart"
    panelWidth: 960

    ReadingText {
        objectName: "Question"
        Layout.fillWidth: true
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.WordWrap
    }
    RowLayout {
        Layout.alignment: Qt.AlignHCenter
        spacing: Theme.gap

        RateFace {
            objectName: "Rate1"
        }
        RateFace {
            objectName: "Rate2"
        }
        RateFace {
            objectName: "Rate3"
        }
        RateFace {
            objectName: "Rate4"
        }
        RateFace {
            objectName: "Rate5"
        }
    }
    ConfirmButton {
        objectName: "Confirm"
        Layout.alignment: Qt.AlignHCenter
        text: "NEXT"
    }
}
