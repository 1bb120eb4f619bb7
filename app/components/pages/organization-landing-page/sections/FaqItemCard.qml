import QtQuick
import QtQuick.Layouts
import Movara.Shared
import Movara.Texts
import Movara.OrganizationLandingPage

// One question with its answer.
MyCard {
    id: root
    required property int index
    required property var item
    required property string heading
    required property LandingItemsEditor editor
    readonly property var texts: Texts.organization.landingEditor.items

    objectName: "faqCard" + root.index
    Layout.fillWidth: true
    Layout.bottomMargin: 8
    color: Theme.background05

    ColumnLayout {
        width: parent.width
        spacing: 12
        ItemCardHeading {
            Layout.margins: Theme.spacing.m
            Layout.bottomMargin: 0
            text: root.heading
            onDeleteClicked: root.editor.removeItem(root.index)
        }
        MyTextFormFieldWithLabel {
            objectName: "questionField"
            Layout.fillWidth: true
            Layout.leftMargin: Theme.spacing.m
            Layout.rightMargin: Theme.spacing.m
            label: root.texts.questionLabel
            hintText: root.texts.questionHint
            text: root.item.question
            onEdited: (text) => root.editor.setField(root.index, "question", text)
        }
        MyTextFormFieldWithLabel {
            objectName: "answerField"
            Layout.fillWidth: true
            Layout.margins: Theme.spacing.m
            Layout.topMargin: 0
            label: root.texts.answerLabel
            hintText: root.texts.answerHint
            minLines: 4
            maxLines: 4
            text: root.item.answer
            onEdited: (text) => root.editor.setField(root.index, "answer", text)
        }
    }
}
