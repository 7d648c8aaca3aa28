import QtQuick

Notice {
    icon: "figment"
}
