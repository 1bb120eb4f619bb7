import QtQuick
import QtQuick.Controls.Material
import Movara.Shared
import Movara.AssessmentForms

// The editor of a choice question: question, explanation, the options (dragged by their handles to
// reorder, the others sliding out of the way) and the "Other" switch, 20 apart.
Column {
    id: root
    required property AssessmentQuestionEditorViewModel editor

    spacing: 20

    AssessmentQuestionFields {
        width: root.width
        editor: root.editor
    }
    MyInputLabels {
        width: root.width
        label: root.editor.texts.options
        sublabel: root.editor.texts.optionsSublabel
    }
    Column {
        id: options
        objectName: "optionRows"
        width: root.width
        spacing: Theme.spacing.s
        move: Transition { NumberAnimation { properties: "y"; duration: 200; easing.type: Easing.OutCubic } }
        Repeater {
            model: root.editor
            delegate: Row {
                id: optionRow
                required property int index
                required property string label
                required property string hint
                required property string error
                objectName: "optionRow" + index
                width: options.width
                spacing: Theme.spacing.s
                z: handle.held ? 1 : 0
                transform: Translate { y: handle.shift }
                ReorderHandle {
                    id: handle
                    objectName: "optionDragHandle"
                    anchors.verticalCenter: parent.verticalCenter
                    row: optionRow
                    list: options
                    onMoved: top => root.editor.dragOption(optionRow.index, top, optionRow.height + options.spacing)
                }
                TextField {
                    objectName: "optionField"
                    width: optionRow.width - 2 * 32 - 2 * optionRow.spacing
                    text: optionRow.label
                    placeholderText: optionRow.hint
                    font.pixelSize: 15
                    font.weight: Font.Medium
                    onTextEdited: root.editor.setOptionLabel(optionRow.index, text)
                    Text {
                        anchors.top: parent.bottom
                        visible: optionRow.error.length > 0
                        text: optionRow.error
                        font: Theme.bodySmall.font
                        color: Theme.error
                    }
                }
                ToolButton {
                    objectName: "removeOptionButton"
                    width: 32
                    ToolTip.text: root.editor.texts.removeOption
                    ToolTip.visible: hovered
                    contentItem: MaterialIcon { name: "close"; size: 18; color: Theme.mutedText }
                    onClicked: root.editor.removeOption(optionRow.index)
                }
            }
        }
    }
    Button {
        objectName: "addOptionButton"
        flat: true
        text: "+ " + root.editor.texts.addOption
        onClicked: root.editor.addOption()
    }
    Row {
        width: root.width
        MyInputLabels {
            width: root.width - otherSwitch.width
            label: root.editor.texts.other
            sublabel: root.editor.texts.otherSublabel
        }
        KitSwitch {
            id: otherSwitch
            objectName: "otherOptionSwitch"
            checked: root.editor.hasOtherOption
            onToggled: root.editor.setHasOtherOption(checked)
        }
    }
}
