import QtQuick
import QtQuick.Controls
import Movara.Shared

// "Failed to load data" with "Retry".
Column {
    id: root
    required property var texts
    signal retry()
    spacing: Theme.spacing.l

    MaterialIcon {
        anchors.horizontalCenter: parent.horizontalCenter
        name: "error_outline"
        size: Theme.sizes.iconLarge
        color: Theme.error
    }
    Text {
        anchors.horizontalCenter: parent.horizontalCenter
        text: root.texts.failedToLoad
        font.pixelSize: Theme.titleMedium.font.pixelSize
        color: Theme.text
    }
    Button {
        objectName: "listRetry"
        anchors.horizontalCenter: parent.horizontalCenter
        text: root.texts.retry
        onClicked: root.retry()
    }
}
