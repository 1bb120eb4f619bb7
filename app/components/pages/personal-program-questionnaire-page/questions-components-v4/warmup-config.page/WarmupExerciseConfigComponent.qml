import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import Movara.Shared
import Movara.Texts
import Movara.PersonalProgramQuestionnairePage
import Movara.RoutinePage as Routine

// One warm-up configuration: its name and description, then its blocks, each a warm-up preview whose header
// carries the block's switch (at the end while closed, in the action place while open). A block that is no
// warm-up only says so.
Column {
    id: root
    required property WarmupExerciseConfigComponentState config

    spacing: 8

    Label {
        objectName: "warmupConfigName"
        width: root.width
        visible: text.length > 0
        text: root.config.name
        wrapMode: Text.Wrap
        font: Theme.titleMedium.font
        color: Theme.text
    }
    Label {
        objectName: "warmupConfigDescription"
        width: root.width
        visible: text.length > 0
        text: root.config.description
        wrapMode: Text.Wrap
        font: Theme.bodyMedium.font
        color: Qt.rgba(Theme.text.r, Theme.text.g, Theme.text.b, Theme.text.a / 2)
    }
    Repeater {
        model: root.config.blocks
        delegate: Item {
            id: block
            required property var modelData
            required property int index
            objectName: "warmupBlock" + block.index
            width: root.width
            height: block.modelData.isWarmup ? preview.implicitHeight : notSupported.implicitHeight

            Label {
                id: notSupported
                objectName: "warmupNotSupported"
                visible: !block.modelData.isWarmup
                text: Texts.app.swapSupersetExercisePage.notYetSupported
                font: Theme.bodyMedium.font
                color: Theme.mutedText
            }
            Routine.WarmupExercisePreview {
                id: preview
                visible: block.modelData.isWarmup
                width: root.width
                exercise: block.modelData.exercise
                isExpanded: block.modelData.expanded
                headerSwitch: blockSwitch
                onTapped: root.config.toggleExpansion(block.index)
            }
            Component {
                id: blockSwitch
                KitSwitch {
                    objectName: "warmupSwitch"
                    Material.accent: Theme.primaryAccent
                    checked: block.modelData.selected
                    onToggled: root.config.toggleSelection(block.index)
                }
            }
        }
    }
    Item {
        width: 1
        height: 16
    }
}
