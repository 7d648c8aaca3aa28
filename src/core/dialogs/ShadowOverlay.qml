import QtQuick
import Kit

Shade {
}
