import QtQuick
import QtQuick.Layouts
import QtQuick.Controls.Material
import Movara.Shared
import Movara.Texts

// A section of the landing page: its icon, title and subtitle; a tap opens its editor. With `removable`
// a close button removes it, and with `draggable` a handle drags `dragTarget` to a new place.
MyCard {
    id: root
    property string title
    property string subtitle
    property string iconName
    property bool removable: false
    property bool draggable: false
    property Item dragTarget: null

    signal opened()
    signal removeClicked()
    signal dropped()

    color: Theme.background05
    borderWidth: 1
    borderColor: Theme.inputBorder
    tappable: true
    onTapped: root.opened()

    RowLayout {
        width: parent.width
        spacing: Theme.spacing.m

        Rectangle {
            Layout.leftMargin: Theme.spacing.m
            Layout.topMargin: Theme.spacing.m
            Layout.bottomMargin: Theme.spacing.m
            width: 44; height: 44
            radius: 12
            color: Qt.rgba(Theme.primaryAccent.r, Theme.primaryAccent.g, Theme.primaryAccent.b, 0.12)
            MaterialIcon { anchors.centerIn: parent; name: root.iconName; size: 24; color: Theme.primaryAccent }
        }
        ColumnLayout {
            Layout.fillWidth: true
            spacing: 2
            Text {
                objectName: "sectionTileTitle"
                Layout.fillWidth: true
                text: root.title
                font: Theme.titleSmall.font
                color: Theme.text
                elide: Text.ElideRight
            }
            Text {
                objectName: "sectionTileSubtitle"
                Layout.fillWidth: true
                text: root.subtitle
                font: Theme.bodySmall.font
                color: Theme.textAlpha
                elide: Text.ElideRight
            }
        }
        ToolButton {
            objectName: "removeSectionButton"
            visible: root.removable
            ToolTip.visible: hovered
            ToolTip.text: Texts.organization.landingEditor.list.removeSection
            contentItem: MaterialIcon { name: "close"; size: 20; color: Theme.textAlpha }
            onClicked: root.removeClicked()
        }
        Item {
            Layout.rightMargin: Theme.spacing.m
            width: 32; height: 32
            MaterialIcon {
                anchors.centerIn: parent
                name: root.draggable ? "drag_handle" : "chevron_right"
                size: 24
                color: Theme.textAlpha
            }
            MouseArea {
                objectName: "dragHandle"
                anchors.fill: parent
                enabled: root.draggable && root.dragTarget !== null
                cursorShape: enabled ? Qt.SizeVerCursor : Qt.ArrowCursor
                drag.target: root.dragTarget
                drag.axis: Drag.YAxis
                onReleased: root.dropped()
            }
        }
    }
}
