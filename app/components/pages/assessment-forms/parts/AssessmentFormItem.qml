import QtQuick
import QtQuick.Controls.Material
import Movara.Shared
import Movara.EquipmentSelectionPage
import Movara.AssessmentForms

// One question card: the numbered heading, the explanation, and the answer control of the question's kind.
// Every answer goes to the form model, which writes it into the question map.
Rectangle {
    id: root
    required property AssessmentFormModel form
    required property var texts
    required property int index
    required property string heading
    required property string explanation
    required property string type
    required property string textValue
    required property string hint
    required property var options
    required property bool hasOther
    required property bool otherChosen
    required property string otherValue
    required property var equipment

    objectName: "assessmentFormItem" + root.index
    implicitHeight: body.implicitHeight + 2 * Theme.spacing.l
    radius: 12
    color: Theme.background05
    border.color: Theme.inputBorder
    border.width: 1

    Column {
        id: body
        x: Theme.spacing.l
        y: Theme.spacing.l
        width: root.width - 2 * Theme.spacing.l
        spacing: Theme.spacing.s

        Text {
            objectName: "questionHeading"
            width: parent.width
            text: root.heading
            font: Theme.titleSmall.font
            color: Theme.text
            wrapMode: Text.Wrap
        }
        Text {
            objectName: "questionExplanation"
            visible: root.explanation.length > 0
            width: parent.width
            text: root.explanation
            font: Theme.bodySmall.font
            color: Theme.mutedText
            wrapMode: Text.Wrap
            textFormat: Text.PlainText
        }
        TextField {
            objectName: "textAnswer"
            visible: root.type === "text"
            width: parent.width
            text: root.textValue
            placeholderText: root.hint
            readOnly: root.form.readOnly
            onTextEdited: root.form.setText(root.index, text)
        }
        Repeater {
            model: root.type === "radio" || root.type === "checkbox" ? root.options : []
            delegate: AssessmentChoiceRow {
                required property var modelData
                required property int index
                width: body.width
                objectName: "choice" + index
                exclusive: root.type === "radio"
                label: modelData.label
                chosen: modelData.chosen
                enabled: !root.form.readOnly
                onToggled: root.type === "radio" ? root.form.chooseRadio(root.index, index)
                                                 : root.form.toggleCheckbox(root.index, index)
            }
        }
        AssessmentChoiceRow {
            objectName: "otherChoice"
            visible: root.hasOther && (root.type === "radio" || root.type === "checkbox")
            width: body.width
            exclusive: root.type === "radio"
            label: root.texts.other
            chosen: root.otherChosen
            enabled: !root.form.readOnly
            onToggled: root.type === "radio" ? root.form.chooseRadio(root.index, -1) : root.form.toggleOther(root.index)
        }
        TextField {
            objectName: "otherAnswer"
            visible: root.hasOther && root.otherChosen
            x: 40
            width: parent.width - 40
            text: root.otherValue
            placeholderText: root.texts.specify
            readOnly: root.form.readOnly
            onTextEdited: root.form.setOtherValue(root.index, text)
        }
        Column {
            visible: root.type === "equipment"
            width: parent.width
            spacing: Theme.spacing.l
            Repeater {
                model: root.type === "equipment" ? root.equipment : []
                delegate: EquipmentCategorieSelection {
                    required property var modelData
                    width: body.width
                    card: modelData
                    onEquipmentChanged: name => root.form.toggleEquipment(root.index, name)
                }
            }
        }
        Text {
            visible: root.type === "unknown"
            text: root.texts.unknownType
            font: Theme.bodyMedium.font
            color: Theme.mutedText
        }
    }
}
