import QtQuick
import QtQuick.Controls
import Movara.Shared
import Movara.Texts
import Movara.PersonalProgramQuestionnairePage

// Tells the user that the weighted main lifts will be left out because the chosen equipment holds no
// weights; a tap anywhere moves on, the back arrow leads back to the equipment.
InfoPage {
    id: root

    objectName: "noWeightsForMainLiftsWarningPage"

    Rectangle {
        anchors.horizontalCenter: parent.horizontalCenter
        width: 100
        height: 100
        radius: 50
        color: Theme.primaryAccent
        MaterialIcon {
            anchors.centerIn: parent
            name: "warning"
            size: 50
            color: Theme.colorForBackground(Theme.primaryAccent)
        }
    }
    Item { width: 1; height: 16 }
    Label {
        objectName: "noWeightsTitle"
        width: parent.width
        text: Texts.questionnaire.equipment.noWeightsForMainLiftsWarning.title
        font.family: Theme.titleMedium.font.family
        font.weight: Theme.titleMedium.font.weight
        font.pixelSize: 18
        color: Theme.text
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.Wrap
    }
    Label {
        width: parent.width
        topPadding: 8
        text: Texts.questionnaire.equipment.noWeightsForMainLiftsWarning.subtitle
        font: Theme.bodyMedium.font
        color: Theme.text
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.Wrap
    }
}
