import QtQuick
import Movara.Shared
import Movara.AssessmentForms

// The question field of every question editor and, where the kind has one, its explanation field.
Column {
    id: root
    required property AssessmentQuestionEditorViewModel editor

    spacing: root.editor.hasOptions ? 20 : Theme.spacing.l

    MyTextFormFieldWithLabel {
        objectName: "questionField"
        width: root.width
        label: root.editor.texts.question
        sublabel: root.editor.texts.questionSublabel
        hintText: root.editor.texts.questionHint
        errorText: root.editor.questionError
        text: root.editor.title
        minLines: 10
        maxLines: 10
        onEdited: text => root.editor.setTitle(text)
    }
    MyTextFormFieldWithLabel {
        objectName: "explanationField"
        visible: root.editor.hasExplanation
        width: root.width
        label: root.editor.texts.explanation
        sublabel: root.editor.texts.explanationSublabel
        hintText: root.editor.texts.explanationHint
        text: root.editor.explanation
        minLines: 3
        maxLines: 3
        onEdited: text => root.editor.setExplanation(text)
    }
}
