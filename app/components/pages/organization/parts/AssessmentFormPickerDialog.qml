import QtQuick
import QtQuick.Layouts
import QtQuick.Controls.Material
import Movara.Shared
import Movara.Texts
import Movara.Organization

// The assessment forms a product's button can open; the chosen one carries a check.
ColumnLayout {
    id: root
    required property AssessmentFormPickerViewModel model

    objectName: "assessmentFormPicker"
    spacing: 0

    Text {
        visible: root.model.options.length === 0
        Layout.fillWidth: true
        text: Texts.organization.productEditor.noAssessmentForms
        font: Theme.bodyMedium.font
        color: Theme.hintText
        wrapMode: Text.Wrap
    }
    Repeater {
        model: root.model.options
        delegate: ItemDelegate {
            id: option
            required property int index
            required property var modelData
            objectName: "assessmentOption" + option.index
            Layout.fillWidth: true
            highlighted: option.modelData.selected
            onClicked: root.model.choose(option.index)
            contentItem: RowLayout {
                spacing: Theme.spacing.s
                MaterialIcon { name: "assignment"; size: 20; color: Theme.text }
                Text {
                    Layout.fillWidth: true
                    text: option.modelData.title
                    font: Theme.bodyMedium.font
                    color: Theme.text
                    elide: Text.ElideRight
                }
                MaterialIcon {
                    visible: option.modelData.selected
                    name: "check"
                    size: 20
                    color: Theme.primaryAccent
                }
            }
        }
    }
}
