import QtQuick
import QtQuick.Controls
import Movara.Shared
import Movara.Texts
import Movara.PersonalProgramQuestionnairePage

// How the handstand program works: three steps, each after a check mark.
InfoPage {
    id: root
    objectName: "brisadeJourneyExplanation"

    InfoBadge { icon: "" }
    Column {
        width: parent.width
        spacing: 16
        Repeater {
            model: [Texts.questionnaire.brisade.journeyExplanation.leanHandstand,
                    Texts.questionnaire.brisade.journeyExplanation.progressStepByStep,
                    Texts.questionnaire.brisade.journeyExplanation.continouslyAdapt]
            delegate: Row {
                id: step
                required property string modelData
                objectName: "journeyStep"
                width: parent.width
                spacing: 12
                Rectangle {
                    width: 28
                    height: 28
                    radius: 14
                    color: Qt.rgba(Theme.primaryAccent.r, Theme.primaryAccent.g, Theme.primaryAccent.b, 0.2)
                    MaterialIcon {
                        anchors.centerIn: parent
                        name: "check"
                        size: 20
                        color: Theme.primaryAccent
                    }
                }
                Label {
                    objectName: "journeyStepText"
                    width: step.width - 28 - step.spacing
                    text: step.modelData
                    font: Theme.titleSmall.font
                    color: Theme.text
                    wrapMode: Text.Wrap
                }
            }
        }
    }
}
