import QtQuick
import Movara.Shared
import Movara.AssessmentForms

// The compact submitter label of a results row: muted text while the user is unknown, else the avatar
// letter and the name in the accent colour, which opens the client page. The row's cell carries the label;
// the page updates the rows once lookups answer. Every row of the table shows one, so the label is the
// mouse area itself with its two parts placed by hand, and the avatar's disc and letter are one painted picture
// that the rows share.
MouseArea {
    id: root
    required property CoachingAutomationPageViewModel model
    property var cellData: ({})
    readonly property bool found: root.cellData.found === true
    // The disc and the name stand on one line, centred on the label as a whole, at its top whole pixel.
    readonly property real lineHeight: Math.max(root.found ? avatar.height : 0, label.height)
    readonly property real lineY: Math.floor((root.height - root.lineHeight) / 2)

    implicitHeight: 28
    enabled: root.found
    onClicked: root.model.openSubmitter(root.cellData.userId)

    LetterBadge {
        id: avatar
        visible: root.found
        y: root.lineY
        width: 20
        height: 20
        discColor: Theme.primaryAccentLight
        text: root.cellData.letter ?? ""
        font: Theme.labelSmall.font
        color: Theme.darkText
    }
    Text {
        id: label
        objectName: "submitterLabel"
        x: root.found ? avatar.width + Theme.spacing.xs : 0
        y: root.lineY
        text: root.cellData.name ?? ""
        textFormat: Text.PlainText
        font: Theme.bodySmall.font
        color: root.found ? Theme.primaryAccent : Theme.mutedText
    }
}
