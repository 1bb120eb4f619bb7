import QtQuick
import QtQuick.Controls
import Movara.Shared
import Movara.Texts
import Movara.PersonalProgramQuestionnairePage

// Before the readiness questions: they determine the user's current strength level, and the exercises adapt
// as the user progresses. A tap anywhere moves on.
InfoPage {
    id: root

    objectName: "exerciseStatusInfoPage"

    Rectangle {
        anchors.horizontalCenter: parent.horizontalCenter
        width: 100
        height: 100
        radius: 50
        color: Theme.primaryAccent
        MaterialIcon {
            anchors.centerIn: parent
            name: "fitness_center"
            size: 50
            color: Theme.colorForBackground(Theme.primaryAccent)
        }
    }
    Item { width: 1; height: 16 }
    Label {
        objectName: "strengthLevelInfo"
        width: parent.width
        text: Texts.questionnaire.statusPreferences.strengthLevelInfo
        font: Theme.titleLarge.font
        color: Theme.text
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.Wrap
    }
    Label {
        width: parent.width
        topPadding: 8
        text: Texts.questionnaire.statusPreferences.strengthLevelInfoSubtitle
        font: Theme.bodyMedium.font
        color: Theme.text
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.Wrap
    }
}
