import QtQuick
import QtQuick.Controls
import Movara.Shared
import Movara.Texts
import Movara.PersonalProgramQuestionnairePage

// One day: its name, its components as chips (or "Rest Day"), and the pencil; the whole row takes drops.
DropArea {
    id: root
    required property int position
    required property string header
    required property SplitChipsModel chips
    required property ScheduleSplitBuilderState builder
    required property Item dragLayer
    signal edit()

    objectName: "splitDay" + root.position
    keys: ["split-component"]
    implicitHeight: rowColumn.implicitHeight
    onDropped: (drop) => { drop.source.dropTarget = root.position; drop.accept() }

    Column {
        id: rowColumn
        width: root.width
        Rectangle {
            width: root.width
            height: header.implicitHeight + 2 * Theme.spacing.xs
            color: root.containsDrag ? Theme.background05 : Theme.background10
            Label {
                id: header
                objectName: "dayHeader"
                x: Theme.spacing.s
                anchors.verticalCenter: parent.verticalCenter
                text: root.header
                font: Theme.bodySmall.font
                color: Theme.text
            }
        }
        Rectangle { width: root.width; height: 1; color: Theme.background05 }
        Row {
            width: root.width
            Item {
                width: root.width - pencil.width
                height: Math.max(30, chipFlow.implicitHeight + Theme.spacing.xs)
                Label {
                    objectName: "restDay"
                    visible: chipRepeater.count === 0
                    x: Theme.spacing.s
                    anchors.verticalCenter: parent.verticalCenter
                    text: Texts.program.restDay
                    font: Theme.bodySmall.font
                    color: Theme.mutedText
                }
                Flow {
                    id: chipFlow
                    x: Theme.spacing.xs
                    y: Theme.spacing.xs
                    width: parent.width - Theme.spacing.xs
                    spacing: Theme.spacing.xs
                    Repeater {
                        id: chipRepeater
                        model: root.chips
                        delegate: SplitChip {
                            position: root.position
                            builder: root.builder
                            dragLayer: root.dragLayer
                        }
                    }
                }
            }
            ToolButton {
                id: pencil
                objectName: "editDay"
                contentItem: MaterialIcon { name: "edit"; size: Theme.sizes.iconSmall; color: Theme.text }
                onClicked: root.edit()
            }
        }
    }
}
