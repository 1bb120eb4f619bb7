import QtQuick

// The box a content reference shows when its item is missing or cannot be loaded.
Rectangle {
    id: root
    required property string text

    implicitWidth: 300
    implicitHeight: label.implicitHeight + 16
    radius: 8
    color: Qt.alpha("#FFF44336", 0.1)
    Text {
        id: label
        objectName: "notFoundText"
        x: 8
        y: 8
        width: root.width - 16
        wrapMode: Text.Wrap
        text: root.text
        color: "#FFF44336"
        font.pixelSize: 12
    }
}
