import QtQuick
import Movara.Shared
import Movara.AssessmentForms

// The compact submitter label of a results row: muted text while the user is unknown, else the avatar
// letter and the name in the accent colour, which opens the client page. The row's cell carries the label;
// the page updates the rows once lookups answer.
Item {
    id: root
    required property CoachingAutomationPageViewModel model
    property var cellData: ({})

    implicitHeight: 28
    Row {
        anchors.verticalCenter: parent.verticalCenter
        spacing: Theme.spacing.xs
        Rectangle {
            visible: root.cellData.found === true
            width: 20
            height: 20
            radius: 10
            color: Theme.primaryAccentLight
            Text { anchors.centerIn: parent; text: root.cellData.letter ?? ""; font: Theme.labelSmall.font; color: Theme.darkText }
        }
        Text {
            objectName: "submitterLabel"
            text: root.cellData.name ?? ""
            textFormat: Text.PlainText
            font: Theme.bodySmall.font
            color: root.cellData.found === true ? Theme.primaryAccent : Theme.mutedText
        }
    }
    MouseArea {
        anchors.fill: parent
        enabled: root.cellData.found === true
        onClicked: root.model.openSubmitter(root.cellData.userId)
    }
}
