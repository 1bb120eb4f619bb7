import QtQuick
import Movara.Shared
import Movara.AssessmentForms

// The numbered questions of a form, 16 apart, or the muted "No questions added yet".
Column {
    id: root
    required property AssessmentFormModel form
    required property var texts

    objectName: "assessmentForm"
    spacing: Theme.spacing.l

    Text {
        objectName: "noQuestionsText"
        visible: root.form.isEmpty
        width: root.width
        topPadding: 40
        bottomPadding: 40
        horizontalAlignment: Text.AlignHCenter
        text: root.form.emptyText
        font: Theme.bodyMedium.font
        color: Theme.mutedText
    }
    Repeater {
        model: root.form
        delegate: AssessmentFormItem {
            width: root.width
            form: root.form
            texts: root.texts
        }
    }
}
