pragma Singleton
import QtQuick

QtObject {
    readonly property color ink: "#33264d"
    readonly property color softInk: "#6b5b8c"
    readonly property color shade: "#b32a2046"

    readonly property Tone paper: Tone {
        light: "#fffaf0"
        middle: "#fbeccb"
        dark: "#d9bd8a"
    }
    readonly property Tone grass: Tone {
        light: "#97d671"
        middle: "#8fd06a"
        dark: "#4fa865"
    }
    readonly property Tone gold: Tone {
        light: "#ffe3a1"
        middle: "#ffc53d"
        dark: "#d98a1f"
    }
    readonly property Tone violet: Tone {
        light: "#d3a2ff"
        middle: "#a463f2"
        dark: "#7340c9"
    }
    readonly property Tone aqua: Tone {
        light: "#c5f8ff"
        middle: "#3fd0e0"
        dark: "#1fa3c4"
    }
    readonly property Tone confirm: Tone {
        light: "#8be07a"
        middle: "#2f9e55"
        dark: "#1f7040"
    }
    readonly property Tone navigate: Tone {
        light: "#dcedff"
        middle: "#3f88d8"
        dark: "#2a5c9e"
    }
    readonly property Tone close: Tone {
        light: "#ff8a7a"
        middle: "#e8574f"
        dark: "#a8353f"
    }
    readonly property Tone stone: Tone {
        light: "#efe9f7"
        middle: "#c9bfe0"
        dark: "#9d92c2"
    }
    readonly property Tone side: Tone {
        light: "#6b5b8c"
        middle: "#54408a"
        dark: "#382a5c"
    }

    // By rarity.
    readonly property list<Tone> tiers: [stone, grass, aqua, violet, gold]

    readonly property string titleFont: "Quicksand"
    readonly property string readingFont: "Andika"
    readonly property int smallText: 28
    readonly property int bodyText: 34
    readonly property int readingText: 42
    readonly property int titleText: 56

    readonly property int outline: 4
    readonly property int radius: 28
    readonly property int gap: 24
    readonly property int margin: 32
    readonly property int touch: 96
}
