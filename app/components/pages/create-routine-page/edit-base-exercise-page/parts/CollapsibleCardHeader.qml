import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Movara.Shared

// The tappable header of a collapsible editor card: the chevron and the title; a tap anywhere toggles.
Item {
    id: root
    required property string title
    required property bool expanded
    signal toggled()

    implicitWidth: row.implicitWidth
    implicitHeight: row.implicitHeight

    TapHandler { onTapped: root.toggled() }
    RowLayout {
        id: row
        width: root.width
        spacing: Theme.spacing.s
        ToolButton {
            objectName: "expandButton"
            contentItem: MaterialIcon {
                name: root.expanded ? "keyboard_arrow_up" : "keyboard_arrow_down"
                size: Theme.sizes.iconMedium
                color: Theme.text
            }
            onClicked: root.toggled()
        }
        Text {
            Layout.fillWidth: true
            text: root.title
            font: Theme.titleMedium.font
            color: Theme.text
            elide: Text.ElideRight
        }
    }
}
