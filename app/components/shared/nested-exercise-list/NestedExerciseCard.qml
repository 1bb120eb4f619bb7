import QtQuick
import QtQuick.Controls.Material
import Movara.Shared

// The card of one entry of the nested exercise list, by its kind: an exercise card, a group's header block,
// a warm-up block, or the text for a kind the list cannot show. Members sit indented on the darker surface
// so that a group's header and its members read as one block.
Item {
    id: root
    required property string entryKind
    required property int level
    required property string name
    required property string subtitle
    required property string helpText
    required property int memberCount
    required property bool isLastMember
    required property var setCountOverwrite
    required property var exercise

    signal editRequested()
    signal deleteRequested()
    signal reorderHintRequested()

    readonly property real indent: 8 * root.level

    implicitWidth: 320
    implicitHeight: loader.implicitHeight

    Loader {
        id: loader
        width: root.width
        sourceComponent: root.entryKind === "base" ? baseCard
                       : root.entryKind === "superset" || root.entryKind === "alternatives" ? groupHeader
                       : root.entryKind === "warmup" ? warmupBlock
                       : unsupported
    }

    Component {
        id: entryActions
        Row {
            ToolButton {
                objectName: "deleteButton"
                HoverHandler { cursorShape: Qt.PointingHandCursor }
                contentItem: MaterialIcon { name: "delete"; size: Theme.sizes.iconMedium; color: Theme.text }
                onClicked: root.deleteRequested()
            }
            ToolButton {
                objectName: "reorderButton"
                HoverHandler { cursorShape: Qt.PointingHandCursor }
                contentItem: MaterialIcon { name: "menu"; size: Theme.sizes.iconMedium; color: Theme.text }
                onClicked: root.reorderHintRequested()
            }
        }
    }

    Component {
        id: baseCard
        MyCard {
            objectName: "memberSurface"
            color: root.level > 0 ? Theme.background05 : "transparent"
            elevation: 0
            borderRadius: ({topLeft: 0, topRight: 0,
                            bottomLeft: root.level > 0 && root.isLastMember ? 8 : 0,
                            bottomRight: root.level > 0 && root.isLastMember ? 8 : 0})
            implicitHeight: card.implicitHeight + (root.level > 0 && root.isLastMember ? root.indent : 0)
            ExerciseCard {
                id: card
                objectName: "exerciseCard"
                x: root.indent
                width: root.width - 2 * root.indent
                exercise: root.exercise
                setCountOverwrite: root.setCountOverwrite
                actions: entryActions
                onTapped: root.editRequested()
            }
        }
    }

    Component {
        id: groupHeader
        MyCard {
            objectName: "groupHeader"
            color: Theme.background05
            elevation: 0
            borderRadius: ({topLeft: 8, topRight: 8, bottomLeft: 0, bottomRight: 0})
            implicitHeight: panel.height + 8
            Rectangle {
                id: panel
                x: root.indent + 4
                y: 4
                width: root.width - 2 * (root.indent + 4)
                height: Math.max(headerText.implicitHeight, headerActions.implicitHeight) + 16
                radius: 7
                color: Theme.background10

                TapHandler {
                    objectName: "groupTap"
                    onTapped: root.editRequested()
                }
                Column {
                    id: headerText
                    anchors.centerIn: parent
                    width: parent.width - 2 * headerActions.width
                    HelpItem {
                        objectName: "groupName"
                        anchors.horizontalCenter: parent.horizontalCenter
                        helpTitle: root.name
                        helpText: root.helpText
                        Label {
                            text: root.name
                            font: Theme.titleSmall.font
                            color: Theme.text
                            elide: Text.ElideRight
                        }
                    }
                    Label {
                        objectName: "groupLabel"
                        anchors.horizontalCenter: parent.horizontalCenter
                        text: root.subtitle
                        color: Theme.textAlpha
                        font.pixelSize: 12
                    }
                }
                Loader {
                    id: headerActions
                    anchors.right: parent.right
                    anchors.verticalCenter: parent.verticalCenter
                    sourceComponent: entryActions
                }
            }
        }
    }

    Component {
        id: warmupBlock
        MyCard {
            objectName: "warmupBlock"
            color: root.level > 0 ? Theme.background05 : Theme.background10
            elevation: 0
            implicitHeight: warmupRow.implicitHeight + 16
            // Not the card's own tap: its mouse area would take the press that starts a drag.
            TapHandler {
                objectName: "warmupTap"
                onTapped: root.editRequested()
            }
            Row {
                id: warmupRow
                x: root.indent + 8
                y: 8
                width: root.width - 2 * (root.indent + 8)
                spacing: 12
                SetCounterRect {
                    anchors.verticalCenter: parent.verticalCenter
                    count: root.memberCount
                    suffix: "x"
                }
                Column {
                    anchors.verticalCenter: parent.verticalCenter
                    width: warmupRow.width - 52 - warmupActions.width - 2 * warmupRow.spacing
                    Label {
                        width: parent.width
                        text: root.name
                        color: Theme.text
                        font.pixelSize: 16
                        font.weight: Font.Medium
                        fontSizeMode: Text.HorizontalFit
                        minimumPixelSize: 12
                        maximumLineCount: 1
                        elide: Text.ElideRight
                    }
                    Label {
                        objectName: "warmupCount"
                        text: root.subtitle
                        color: Theme.textAlpha
                        font.pixelSize: 12
                    }
                }
                Loader {
                    id: warmupActions
                    anchors.verticalCenter: parent.verticalCenter
                    sourceComponent: entryActions
                }
            }
        }
    }

    Component {
        id: unsupported
        Label {
            objectName: "unsupportedEntry"
            text: root.name
            color: Theme.text
        }
    }
}
