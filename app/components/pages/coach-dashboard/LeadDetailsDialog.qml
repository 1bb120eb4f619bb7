import QtQuick
import QtQuick.Layouts
import QtQuick.Controls.Material
import Movara.Shared
import Movara.Texts
import Movara.CoachDashboard

// One enquiry: its kind, the assessment form it filled, its type, message and time, and for an assessment
// the way to the submitted answers.
ColumnLayout {
    id: root
    required property LeadDetailsDialogViewModel model

    objectName: "leadDetailsDialog"
    spacing: 0

    Flickable {
        Layout.fillWidth: true
        Layout.preferredHeight: Math.min(contentHeight, 420)
        contentHeight: details.implicitHeight
        clip: true
        boundsBehavior: Flickable.StopAtBounds
        ColumnLayout {
            id: details
            width: parent.width
            spacing: 0
            RowLayout {
                spacing: 6
                MaterialIcon { name: root.model.kindIcon; size: 16; color: root.model.kindColor }
                Text {
                    objectName: "leadKind"
                    text: root.model.kindText
                    font.family: Theme.bodyMedium.font.family
                    font.pixelSize: Theme.bodyMedium.font.pixelSize
                    font.weight: Font.DemiBold
                    color: root.model.kindColor
                }
            }
            Item { visible: root.model.isAssessment; Layout.preferredHeight: Theme.spacing.s }
            BusyIndicator {
                visible: root.model.isAssessment && root.model.loading
                running: visible
                Layout.preferredWidth: 16
                Layout.preferredHeight: 16
            }
            Text {
                objectName: "leadFormTitle"
                visible: root.model.formTitle.length > 0
                text: root.model.formTitle
                font: Theme.titleSmall.font
                color: Theme.text
            }
            Item { Layout.preferredHeight: Theme.spacing.l }
            Repeater {
                model: root.model.details
                delegate: ColumnLayout {
                    required property var modelData
                    Layout.fillWidth: true
                    spacing: 4
                    Text {
                        text: modelData.label
                        font: Theme.labelMedium.font
                        color: Theme.mutedText
                    }
                    Text {
                        objectName: "leadDetailValue"
                        Layout.fillWidth: true
                        Layout.bottomMargin: Theme.spacing.l
                        text: modelData.value
                        textFormat: Text.PlainText
                        font: Theme.bodyMedium.font
                        color: Theme.text
                        wrapMode: Text.Wrap
                    }
                }
            }
        }
    }
    RowLayout {
        Layout.alignment: Qt.AlignRight
        spacing: Theme.spacing.s
        KitDialogButton {
            objectName: "leadDetailsClose"
            buttonStyle: DialogButtonStyle.Plain
            text: Texts.coaching.leadDetails.close
            onClicked: root.model.close()
        }
        KitDialogButton {
            objectName: "leadDetailsViewResults"
            visible: root.model.isAssessment
            enabled: root.model.canViewResults
            buttonStyle: DialogButtonStyle.FilledAccent
            text: Texts.coaching.leadDetails.viewResults
            onClicked: root.model.viewResults()
        }
    }
}
