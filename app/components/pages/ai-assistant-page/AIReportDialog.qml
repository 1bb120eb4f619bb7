import QtQuick
import QtQuick.Layouts
import QtQuick.Controls.Material
import Movara.Shared
import Movara.AiAssistantPage

// The body of the report dialog, with its own buttons, so that Submit keeps it open while nothing is typed.
ColumnLayout {
    id: root
    required property AIReportDialogModel model

    objectName: "aiReportDialog"
    spacing: Theme.spacing.l

    MyTextFormFieldWithLabel {
        objectName: "aiReportText"
        Layout.fillWidth: true
        Layout.preferredWidth: 360
        showLabel: false
        hintText: root.model.hint
        maxLines: 5
        text: root.model.text
        onEdited: (text) => root.model.text = text
    }
    RowLayout {
        Layout.alignment: Qt.AlignRight
        spacing: Theme.spacing.s
        KitDialogButton {
            objectName: "aiReportCancel"
            buttonStyle: DialogButtonStyle.Plain
            text: root.model.cancelText
            onClicked: root.model.cancel()
        }
        KitDialogButton {
            objectName: "aiReportSubmit"
            buttonStyle: DialogButtonStyle.FilledAccent
            text: root.model.submitText
            onClicked: root.model.submit()
        }
    }
}
