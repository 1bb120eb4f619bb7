import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Movara.Shared
import Movara.Texts

// One item of the editable exercise list by its kind: a base exercise as the full exercise card or, in a
// narrow list, as a compact box; a superset or an alternatives group as its header card.
Item {
    id: root
    required property string rowKind
    required property string name
    required property string kindLabel
    required property var exercise
    required property var setCountOverwrite
    required property bool isCompact
    required property bool expanded
    required property string helpText
    // A copy under the pointer or inside a gap: no controls work, and it is tinted.
    property bool isPreview: false
    property bool canDelete: !root.isPreview

    signal editRequested()
    signal deleteRequested()
    signal toggleRequested()
    signal reorderHintRequested()

    implicitWidth: 320
    implicitHeight: loader.implicitHeight

    Loader {
        id: loader
        width: root.width
        sourceComponent: root.rowKind === "base" ? (root.isCompact ? compactBase : fullBase) : groupHeader
    }

    Component {
        id: itemActions
        Row {
            ToolButton {
                objectName: "deleteButton"
                enabled: root.canDelete
                contentItem: MaterialIcon { name: "delete"; size: Theme.sizes.iconMedium; color: Theme.text }
                onClicked: root.deleteRequested()
            }
            ToolButton {
                objectName: "reorderButton"
                visible: !root.isCompact
                HoverHandler { cursorShape: Qt.PointingHandCursor }
                contentItem: MaterialIcon { name: "menu"; size: Theme.sizes.iconMedium; color: Theme.text }
                onClicked: root.reorderHintRequested()
            }
        }
    }

    Component {
        id: fullBase
        ExerciseCard {
            objectName: "fullCard"
            width: root.width
            exercise: root.exercise
            setCountOverwrite: root.setCountOverwrite
            color: root.isPreview ? Theme.background05 : undefined
            trailing: itemActions
            onTapped: root.editRequested()
        }
    }

    Component {
        id: compactBase
        Rectangle {
            objectName: "compactCard"
            width: root.width
            implicitHeight: compactColumn.implicitHeight + 2 * Theme.spacing.s
            radius: 12
            color: root.isPreview ? Theme.primaryAccent : Theme.background10
            TapHandler { onTapped: root.editRequested() }
            Column {
                id: compactColumn
                x: Theme.spacing.s
                y: Theme.spacing.s
                width: parent.width - 2 * Theme.spacing.s
                RowLayout {
                    width: parent.width
                    Text {
                        objectName: "compactName"
                        Layout.fillWidth: true
                        text: root.name
                        color: Theme.text
                        font: Theme.bodyMedium.font
                        wrapMode: Text.Wrap
                        maximumLineCount: 2
                        elide: Text.ElideRight
                    }
                    ToolButton {
                        objectName: "deleteButton"
                        enabled: root.canDelete
                        implicitWidth: 28
                        implicitHeight: 28
                        contentItem: MaterialIcon { name: "close"; size: Theme.sizes.iconSmall; color: Theme.text }
                        onClicked: root.deleteRequested()
                    }
                }
                // The compact form shows the exercise's own set count.
                ExerciseInfoWrap {
                    width: parent.width
                    exercise: root.exercise
                    setCount: ExerciseViews.setCount(root.exercise, undefined)
                    compact: true
                }
            }
        }
    }

    Component {
        id: groupHeader
        Rectangle {
            objectName: "groupHeader"
            width: root.width
            implicitHeight: header.implicitHeight + 2 * Theme.spacing.s
            radius: 16
            color: root.isPreview ? Theme.primaryAccent : Theme.background05
            TapHandler { onTapped: root.editRequested() }
            RowLayout {
                id: header
                x: Theme.spacing.s
                y: Theme.spacing.s
                width: parent.width - 2 * Theme.spacing.s
                ToolButton {
                    objectName: "expandButton"
                    contentItem: MaterialIcon {
                        name: root.expanded ? "keyboard_arrow_up" : "keyboard_arrow_down"
                        size: Theme.sizes.iconMedium
                        color: Theme.text
                    }
                    onClicked: root.toggleRequested()
                }
                Column {
                    Layout.fillWidth: true
                    HelpItem {
                        objectName: "groupName"
                        width: parent.width
                        helpTitle: root.name
                        helpText: root.helpText
                        Text {
                            text: root.name
                            color: Theme.text
                            font: Theme.titleSmall.font
                            elide: Text.ElideRight
                        }
                    }
                    Text {
                        objectName: "groupKind"
                        width: parent.width
                        text: root.kindLabel
                        color: Theme.textAlpha
                        font: Theme.bodySmall.font
                        elide: Text.ElideRight
                    }
                }
                Loader { sourceComponent: itemActions }
            }
        }
    }
}
