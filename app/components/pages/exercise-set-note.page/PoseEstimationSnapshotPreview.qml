import QtQuick
import QtQuick.Layouts
import QtQuick.Controls.Material
import Movara.Shared
import Movara.ExerciseSetNotePage

// The set's pose-estimation snapshots as a strip of tiles under a header; a coach selects and removes them,
// switches to the raw frames and asks for AI-annotated images of the selected mistakes.
ColumnLayout {
    id: root
    required property SnapshotStripViewModel model
    required property bool compact

    objectName: "snapshotPreview"
    visible: root.model.visible
    spacing: 6

    RowLayout {
        Layout.fillWidth: true
        MaterialIcon { name: "accessibility_new"; size: 16; color: Theme.mutedText }
        Text { objectName: "snapshotHeaderTitle"; text: root.model.headerTitle; font: Theme.titleSmall.font; color: Theme.text }
        Text { objectName: "snapshotHeaderDetail"; text: root.model.headerDetail; font: Theme.bodySmall.font; color: Theme.mutedText
               visible: text !== "" }
        Button {
            objectName: "snapshotClear"
            visible: root.model.hasSelection
            flat: true
            text: root.model.clearText
            onClicked: root.model.clearSelection()
        }
        Item { Layout.fillWidth: true }
        KitRoundIconButton {
            objectName: "overlayToggle"
            visible: root.model.showsOverlayToggle
            highlighted: root.model.showOverlay
            ToolTip.visible: hovered
            ToolTip.text: root.model.overlayToggleTip
            iconName: "accessibility_new"
            iconSize: 18
            onClicked: root.model.toggleOverlay()
        }
    }
    ListView {
        objectName: "snapshotStrip"
        Layout.fillWidth: true
        Layout.preferredHeight: root.compact ? 65 : 120
        orientation: ListView.Horizontal
        spacing: 8
        clip: true
        model: root.model.tiles
        delegate: Rectangle {
            id: tile
            required property var modelData
            objectName: "snapshotTile"
            width: 100
            height: ListView.view.height
            radius: 8
            clip: true
            color: Theme.background10
            border.width: root.model.isCoach && tile.modelData.selected ? 2 : 0
            border.color: Theme.primaryAccent
            Image {
                anchors.fill: parent
                visible: tile.modelData.image !== ""
                source: tile.modelData.image
                fillMode: Image.PreserveAspectCrop
            }
            MaterialIcon {
                anchors.centerIn: parent
                visible: tile.modelData.image === ""
                name: "broken_image"; size: 24; color: Theme.mutedText
            }
            MaterialIcon {
                objectName: "snapshotSelectedMark"
                visible: root.model.isCoach && tile.modelData.selected && !hover.hovered
                anchors { left: parent.left; top: parent.top; margins: 4 }
                name: "check_circle"; size: 18; color: Theme.primaryAccent
            }
            Rectangle {
                objectName: "snapshotLabel"
                visible: tile.modelData.showsLabel
                anchors { left: parent.left; right: parent.right; bottom: parent.bottom }
                height: 20
                gradient: Gradient {
                    GradientStop { position: 0; color: "transparent" }
                    GradientStop { position: 1; color: "#CC000000" }
                }
                Text { anchors { left: parent.left; leftMargin: 4; verticalCenter: parent.verticalCenter }
                       objectName: "snapshotRep"; text: tile.modelData.label; font: Theme.labelSmall.font; color: "white" }
                Text { anchors { right: parent.right; rightMargin: 4; verticalCenter: parent.verticalCenter }
                       objectName: "snapshotAngle"; text: tile.modelData.angle; font: Theme.labelSmall.font; color: "white" }
            }
            HoverHandler { id: hover; enabled: root.model.isCoach }
            Rectangle {
                objectName: "snapshotHoverOverlay"
                anchors.fill: parent
                visible: root.model.isCoach && hover.hovered && tile.modelData.image !== ""
                color: "#99000000"
                RowLayout {
                    anchors.centerIn: parent
                    ToolButton {
                        objectName: "snapshotSelect"
                        contentItem: MaterialIcon { name: tile.modelData.selected ? "check_box" : "check_box_outline_blank"; size: 18
                                                    color: tile.modelData.selected ? Theme.primaryAccent : "white" }
                        onClicked: root.model.toggleSelect(tile.modelData.key)
                    }
                    ToolButton {
                        objectName: "snapshotRemove"
                        contentItem: MaterialIcon { name: "close"; size: 18; color: "white" }
                        onClicked: root.model.remove(tile.modelData.index)
                    }
                }
            }
        }
    }
    ItemDelegate {
        objectName: "aiAnnotateButton"
        Layout.fillWidth: true
        visible: root.model.isCoach && !root.compact
        opacity: root.model.canAnnotate ? 1 : 0.45
        onClicked: root.model.annotate()
        contentItem: RowLayout {
            BusyIndicator { visible: root.model.isGenerating; running: visible; implicitWidth: 20; implicitHeight: 20 }
            MaterialIcon { visible: !root.model.isGenerating; name: "auto_fix_high"; size: 20; color: Theme.primaryAccent }
            ColumnLayout {
                Layout.fillWidth: true
                spacing: 0
                Text { objectName: "aiAnnotateTitle"; text: root.model.annotateTitle; font: Theme.titleSmall.font; color: Theme.text }
                Text { Layout.fillWidth: true; text: root.model.annotateDescription; elide: Text.ElideRight
                       font: Theme.bodySmall.font; color: Theme.mutedText }
            }
            MaterialIcon { visible: !root.model.isGenerating; name: "arrow_forward"; size: 18; color: Theme.mutedText }
        }
    }
    Text {
        objectName: "snapshotNotice"
        Layout.fillWidth: true
        visible: text !== ""
        text: root.model.notice
        wrapMode: Text.WordWrap
        font: Theme.bodySmall.font
        color: Theme.error
    }
}
