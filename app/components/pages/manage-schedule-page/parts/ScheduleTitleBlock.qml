import QtQuick
import Movara.Shared

// The personal program's title, shrunk to one line, and the cycle line of a started program.
Column {
    id: root
    required property string title
    required property string cycleText
    spacing: 2

    Text {
        objectName: "programTitle"
        width: root.width
        text: root.title
        color: Theme.text
        font.family: Theme.titleLarge.font.family
        font.pixelSize: 30
        font.weight: Font.Bold
        font.letterSpacing: -0.3
        fontSizeMode: Text.HorizontalFit
        minimumPixelSize: 16
        elide: Text.ElideRight
        maximumLineCount: 1
    }
    Row {
        objectName: "cycleLine"
        visible: root.cycleText.length > 0
        spacing: 0
        opacity: 0.7
        MaterialIcon { name: "repeat"; size: 12; color: Theme.text; anchors.verticalCenter: parent.verticalCenter }
        Text { objectName: "cycleText"; text: root.cycleText; font: Theme.bodySmall.font; color: Theme.text }
    }
}
