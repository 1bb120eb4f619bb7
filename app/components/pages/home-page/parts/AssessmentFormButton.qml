import QtQuick
import QtQuick.Layouts
import Movara.Shared
import Movara.Texts
import Movara.HomePage

// The assessment form a coach assigned: its title, whether it is done, and the way into it.
Item {
    id: root
    required property AssessmentFormButtonViewModel model

    objectName: "assessmentFormButton"
    visible: root.model.hasForm
    implicitHeight: root.model.hasForm ? card.implicitHeight + Theme.spacing.s : 0

    MyCard {
        id: card
        y: Theme.spacing.s
        width: root.width
        implicitHeight: row.implicitHeight + 2 * Theme.spacing.s

        RowLayout {
            id: row
            x: Theme.spacing.s
            y: Theme.spacing.s
            width: parent.width - 2 * Theme.spacing.s
            spacing: Theme.spacing.s
            ColumnLayout {
                Layout.fillWidth: true
                spacing: Theme.spacing.xxs
                Text { text: Texts.app.homePageStart.assignedForm; font: Theme.labelSmall.font; color: Theme.mutedText }
                Text {
                    objectName: "assessmentFormTitle"
                    Layout.fillWidth: true
                    text: root.model.title
                    font: Theme.titleSmall.font
                    color: Theme.text
                    elide: Text.ElideRight
                }
                Rectangle {
                    objectName: "assessmentFormCompleted"
                    visible: root.model.isCompleted
                    implicitWidth: completedRow.implicitWidth + 2 * Theme.spacing.s
                    implicitHeight: completedRow.implicitHeight + 2 * Theme.spacing.xxs
                    radius: height / 2
                    color: Theme.success
                    Row {
                        id: completedRow
                        anchors.centerIn: parent
                        spacing: Theme.spacing.xxs
                        MaterialIcon { name: "check"; size: Theme.sizes.iconSmall; color: "white" }
                        Text { text: Texts.app.homePageStart.formCompleted; font: Theme.labelSmall.font; color: "white" }
                    }
                }
            }
            KitFilledButton {
                objectName: "startAssessmentForm"
                text: Texts.app.homePageStart.startAssessmentForm
                onClicked: root.model.start()
            }
        }
    }
}
