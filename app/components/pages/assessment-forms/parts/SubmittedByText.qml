import QtQuick
import Movara.Shared
import Movara.AssessmentForms

// The compact submitter label of a results row: muted text while the user is unknown, else the avatar
// letter and the name in the accent colour, which opens the client page. The row's cell carries the label;
// the page updates the rows once lookups answer. Every row of the table shows one, so the label places its
// parts, hands them their texts and takes the click itself (SubmitterLabel), and the avatar's disc and letter
// are one painted picture that the rows share.
SubmitterLabel {
    id: root
    required property CoachingAutomationPageViewModel model

    implicitHeight: 28
    avatar: avatar
    nameLabel: label
    spacing: Theme.spacing.xs
    onClicked: root.model.openSubmitter(root.userId)

    LetterBadge {
        id: avatar
        width: 20
        height: 20
        discColor: Theme.primaryAccentLight
        font: Theme.labelSmall.font
        color: Theme.darkText
    }
    Text {
        id: label
        objectName: "submitterLabel"
        textFormat: Text.PlainText
        font: Theme.bodySmall.font
        color: root.found ? Theme.primaryAccent : Theme.mutedText
    }
}
