import QtQuick
import Movara.Shared
import Movara.AssessmentForms

// The compact submitter label of a results row: muted text while the user is unknown, else the avatar
// letter and the name in the accent colour, which opens the client page. The row's cell carries the label;
// the page updates the rows once lookups answer. Every row of the table shows one, so the label makes its
// letter disc (one painted picture that the rows share), gives it and the name the theme's look, places them
// and takes the click itself (SubmitterLabel).
SubmitterLabel {
    id: root
    required property CoachingAutomationPageViewModel model

    implicitHeight: 28
    nameLabel: label
    onClicked: root.model.openSubmitter(root.userId)

    Text {
        id: label
        objectName: "submitterLabel"
        textFormat: Text.PlainText
    }
}
