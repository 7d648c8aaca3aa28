import QtQuick

Notice {
    icon: "builder"
    text: "All your Tale Weavers are busy!"
}
