import QtQuick
import Kit
import "../layouts/core/forms"
import "../layouts/core/widgets"

Dialog {
    title: "Widgets"

    Row {
        objectName: "Tabs"
        spacing: Theme.gap

        MenuTab {
            objectName: "First"
            text: "First"
            icon: "book"
            count: "12"
        }
        Label {
            objectName: "Between"
            text: "or"
        }
        MenuTab {
            objectName: "Second"
            text: "Second"
            icon: "paw"
        }
    }
    PasswordField {
        objectName: "Password"
    }
    SlideToggle {
        objectName: "Music"
        text: "Music"
    }
    Bar {
        objectName: "Bar"
    }
    Badge {
        objectName: "Badge"
    }
    CounterNumber {
        objectName: "Counter"
    }
}
