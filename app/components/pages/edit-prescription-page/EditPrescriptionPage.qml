import QtQuick
import QtQuick.Controls.Material
import Movara.Shared
import Movara.Texts
import Movara.PrescriptionEditor

// A saved prescription on its own page: its name above the prescription form; the check mark hands the
// edited copy back, going back hands back nothing.
Page {
    id: root
    objectName: "editPrescriptionPage"
    required property EditPrescriptionPageViewModel model
    readonly property var texts: Texts.coaching.prescriptionEditor

    background: Rectangle { color: Theme.background00 }

    header: ToolBar {
        Material.background: Theme.appBarBackground
        Row {
            anchors.fill: parent
            spacing: Theme.spacing.s
            ToolButton {
                objectName: "backButton"
                contentItem: MaterialIcon { name: "arrow_back"; size: Theme.sizes.iconMedium; color: Theme.text }
                onClicked: root.model.back()
            }
            Label {
                anchors.verticalCenter: parent.verticalCenter
                width: parent.width - 2 * 56
                text: root.texts.pageTitle
                color: Theme.text
                font: Theme.titleMedium.font
                elide: Text.ElideRight
            }
            ToolButton {
                objectName: "savePrescription"
                contentItem: MaterialIcon { name: "check"; size: Theme.sizes.iconMedium; color: Theme.text }
                onClicked: root.model.save()
            }
        }
    }

    Flickable {
        anchors.fill: parent
        clip: true
        contentHeight: body.implicitHeight + 2 * Theme.spacing.l
        ResponsiveContainer {
            width: parent.width
            height: body.implicitHeight
            y: Theme.spacing.m
            Column {
                id: body
                spacing: Theme.spacing.m
                MyTextFormFieldWithLabel {
                    objectName: "nameField"
                    width: parent.width
                    label: root.texts.nameLabel
                    hintText: root.texts.nameHint
                    text: root.model.nameText
                    errorText: root.model.nameError
                    onEdited: text => root.model.editName(text)
                }
                EditPrescriptionNewComponent {
                    width: parent.width
                    model: root.model.form
                }
            }
        }
    }
}
