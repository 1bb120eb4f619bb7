import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Movara.Shared

// One level of the progression list: its position, its name (tap to edit), delete and the drag handle.
MyCard {
    id: root
    required property int index
    required property string position
    required property string name
    signal nameTapped()
    signal deleted()
    /// The handle was dragged by this many pixels and let go.
    signal dropped(real dy)

    implicitHeight: row.implicitHeight + 2 * Theme.spacing.s
    RowLayout {
        id: row
        x: Theme.spacing.m
        y: Theme.spacing.s
        width: root.width - 2 * Theme.spacing.m
        spacing: Theme.spacing.s
        Text { objectName: "progressionPosition"; text: root.position; color: Theme.text; font: Theme.titleSmall.font }
        Text {
            objectName: "progressionName"
            Layout.fillWidth: true
            text: root.name
            color: Theme.text
            font: Theme.bodyMedium.font
            elide: Text.ElideRight
            TapHandler { onTapped: root.nameTapped() }
        }
        ToolButton {
            objectName: "deleteProgression"
            contentItem: MaterialIcon { name: "delete"; size: Theme.sizes.iconSmall; color: Theme.error }
            onClicked: root.deleted()
        }
        MaterialIcon {
            objectName: "dragHandle"
            name: "menu"
            size: Theme.sizes.iconMedium
            color: Theme.textAlpha
            DragHandler {
                id: drag
                target: null
                yAxis.enabled: true
                xAxis.enabled: false
                onActiveChanged: if (!active) root.dropped(drag.translation.y)
            }
            HoverHandler { cursorShape: Qt.OpenHandCursor }
        }
    }
}
