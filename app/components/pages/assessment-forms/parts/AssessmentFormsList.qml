import QtQuick
import QtQuick.Controls
import Movara.Shared
import Movara.AssessmentForms

// The page's hint over the organisation's templates, one tappable card each with a button that assigns it to
// clients, or the empty card with "Create First Assessment", in the page's centred column. A list, so that an organisation of many templates makes only
// the cards in view.
ListView {
    id: root
    required property CoachingAutomationPageViewModel viewModel
    readonly property real columnWidth: Responsive.contentWidth(root.width, false) > 0
                                        ? Responsive.contentWidth(root.width, false) : root.width

    objectName: "assessmentFormsList"
    clip: true
    topMargin: Theme.spacing.l
    bottomMargin: Theme.spacing.l
    spacing: Theme.spacing.s
    model: root.viewModel.templates

    header: Column {
        x: (root.width - root.columnWidth) / 2
        width: root.columnWidth
        Text {
            width: parent.width
            text: root.viewModel.texts.hint
            font: Theme.bodyMedium.font
            color: Theme.mutedText
            wrapMode: Text.Wrap
        }
        Item { width: 1; height: Theme.spacing.l }
        MyCard {
            objectName: "noAssessmentForms"
            visible: root.viewModel.templates.length === 0
            width: parent.width
            implicitHeight: empty.implicitHeight + 2 * Theme.spacing.xl
            Column {
                id: empty
                y: Theme.spacing.xl
                width: parent.width
                spacing: Theme.spacing.m
                MaterialIcon { anchors.horizontalCenter: parent.horizontalCenter; name: "assignment"; size: 48; color: Theme.faintText }
                Text {
                    anchors.horizontalCenter: parent.horizontalCenter
                    text: root.viewModel.texts.noForms
                    font: Theme.bodyMedium.font
                    color: Theme.text
                }
                KitFilledButton {
                    objectName: "createFirstAssessment"
                    anchors.horizontalCenter: parent.horizontalCenter
                    tonal: true
                    iconName: "add"
                    text: root.viewModel.texts.createFirst
                    onClicked: root.viewModel.createAssessment()
                }
            }
        }
    }
    delegate: MyCard {
        required property var modelData
        required property int index
        objectName: "assessmentFormListItem" + index
        x: (root.width - root.columnWidth) / 2
        width: root.columnWidth
        implicitHeight: 64
        tappable: true
        borderWidth: 1
        borderColor: Theme.inputBorder
        onTapped: root.viewModel.editAssessment(index)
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
            Accessible.name: root.viewModel.texts.assign
            ToolTip.visible: hovered
            ToolTip.text: root.viewModel.texts.assign
            onClicked: root.viewModel.assignAssessment(index)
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
