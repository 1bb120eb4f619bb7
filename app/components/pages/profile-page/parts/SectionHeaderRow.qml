import QtQuick
import QtQuick.Controls.Material
import Movara.Shared

// A section's title with its text buttons at the row's end.
Item {
    id: root
    required property string title
    property real fontSize: Theme.titleMedium.font.pixelSize
    default property alias buttons: buttonRow.data

    implicitHeight: Math.max(titleText.implicitHeight, buttonRow.implicitHeight)

    Text {
        id: titleText
        anchors { left: parent.left; right: buttonRow.left; verticalCenter: parent.verticalCenter }
        text: root.title
        font.family: Theme.titleMedium.font.family
        font.weight: Font.DemiBold
        font.pixelSize: root.fontSize
        color: Theme.text
        elide: Text.ElideRight
    }
    Row {
        id: buttonRow
        anchors { right: parent.right; verticalCenter: parent.verticalCenter }
        spacing: Theme.spacing.xs
    }
}
