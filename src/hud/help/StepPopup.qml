import QtQuick
import Kit

Column {
    spacing: 16

    Row {
        anchors.horizontalCenter: parent.horizontalCenter
        topPadding: 16
        spacing: 6

        StepCard {
            objectName: "Step1"
            number: 1
        }
        Picture {
            y: 180
            source: "arrow-right"
            size: 64
        }
        StepCard {
            objectName: "Step2"
            number: 2
        }
        Picture {
            y: 180
            source: "arrow-right"
            size: 64
        }
        StepCard {
            objectName: "Step3"
            number: 3
        }
    }
    ConfirmButton {
        objectName: "Done"
        anchors.horizontalCenter: parent.horizontalCenter
        text: "Got it!"
    }
}
