import QtQuick
import QtQuick.Controls
import Movara.Shared
import Movara.AssessmentForms

// The organisation's templates, one tappable card each with a button that assigns it to clients, or the
// empty card with "Create First Assessment".
Column {
    id: root
    required property CoachingAutomationPageViewModel model

    objectName: "assessmentFormsList"
    spacing: Theme.spacing.s

    MyCard {
        objectName: "noAssessmentForms"
        visible: root.model.templates.length === 0
        width: root.width
        implicitHeight: empty.implicitHeight + 2 * Theme.spacing.xl
        Column {
            id: empty
            y: Theme.spacing.xl
            width: parent.width
            spacing: Theme.spacing.m
            MaterialIcon { anchors.horizontalCenter: parent.horizontalCenter; name: "assignment"; size: 48; color: Theme.faintText }
            Text {
                anchors.horizontalCenter: parent.horizontalCenter
                text: root.model.texts.noForms
                font: Theme.bodyMedium.font
                color: Theme.text
            }
            KitFilledButton {
                objectName: "createFirstAssessment"
                anchors.horizontalCenter: parent.horizontalCenter
                tonal: true
                iconName: "add"
                text: root.model.texts.createFirst
                onClicked: root.model.createAssessment()
            }
        }
    }
    Repeater {
        model: root.model.templates
        delegate: MyCard {
            required property var modelData
            required property int index
            objectName: "assessmentFormListItem" + index
            width: root.width
            implicitHeight: 64
            tappable: true
            borderWidth: 1
            borderColor: Theme.inputBorder
            onTapped: root.model.editAssessment(index)
            Column {
                x: Theme.spacing.l
                width: parent.width - 3 * Theme.spacing.l - 24 - assign.width
                anchors.verticalCenter: parent.verticalCenter
                Text {
                    width: parent.width
                    text: modelData.title
                    textFormat: Text.PlainText
                    elide: Text.ElideRight
                    font: Theme.titleSmall.font
                    color: Theme.text
                }
                Text {
                    visible: modelData.date.length > 0
                    text: modelData.date
                    font: Theme.bodySmall.font
                    color: Theme.mutedText
                }
            }
            KitRoundIconButton {
                id: assign
                objectName: "assignAssessmentForm" + index
                anchors { right: chevron.left; verticalCenter: parent.verticalCenter }
                iconName: "person_add"
                Accessible.name: root.model.texts.assign
                ToolTip.visible: hovered
                ToolTip.text: root.model.texts.assign
                onClicked: root.model.assignAssessment(index)
            }
            MaterialIcon {
                id: chevron
                anchors { right: parent.right; rightMargin: Theme.spacing.l; verticalCenter: parent.verticalCenter }
                name: "chevron_right"
                size: 24
                color: Theme.mutedText
            }
        }
    }
}
