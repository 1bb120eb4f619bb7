import QtQuick
import Movara.Shared
import Movara.AssessmentForms

// The compact submitter label of a results row: muted text while the user is unknown, else the avatar
// letter and the name in the accent colour, which opens the client page.
Item {
    id: root
    required property CoachingAutomationPageViewModel model
    property var cellData: ({})
    // Read again whenever a lookup answers; nothing once the page's model is gone while the row still is.
    readonly property var submitter: root.model && root.model.submittersRevision >= 0
                                     ? root.model.submitter(root.cellData.userId ?? "") : ({})

    implicitHeight: 28
    Row {
        anchors.verticalCenter: parent.verticalCenter
        spacing: Theme.spacing.xs
        Rectangle {
            visible: root.submitter.found === true
            width: 20
            height: 20
            radius: 10
            color: Theme.primaryAccentLight
            Text { anchors.centerIn: parent; text: root.submitter.letter ?? ""; font: Theme.labelSmall.font; color: Theme.darkText }
        }
        Text {
            objectName: "submitterLabel"
            text: root.submitter.name ?? ""
            textFormat: Text.PlainText
            font: Theme.bodySmall.font
            color: root.submitter.found === true ? Theme.primaryAccent : Theme.mutedText
        }
    }
    MouseArea {
        anchors.fill: parent
        enabled: root.submitter.found === true
        onClicked: root.model.openSubmitter(root.cellData.userId)
    }
}
