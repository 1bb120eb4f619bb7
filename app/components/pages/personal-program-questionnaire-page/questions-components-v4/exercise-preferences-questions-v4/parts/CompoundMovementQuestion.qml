import QtQuick
import QtQuick.Controls
import Movara.Shared
import Movara.Texts
import Movara.QuestionnairePage

// Whether the user can already do advanced compound lifts: the back squat and deadlift pictures with
// their captions above the question, then the three answers.
QuestionnaireRadioButtonInput {
    id: root
    // The back squat's and the deadlift's preview pictures.
    required property var pictures

    objectName: "compoundMovementQuestion"
    options: [Texts.questionnaire.statusPreferences.compoundMovementExperienceYes,
              Texts.questionnaire.statusPreferences.compoundMovementExperienceNo,
              Texts.questionnaire.statusPreferences.compoundMovementExperienceNotSure]
    header: Component {
        Column {
            spacing: 16
            Row {
                anchors.horizontalCenter: parent.horizontalCenter
                spacing: 16
                Repeater {
                    model: [{ picture: root.pictures[0], caption: Texts.questionnaire.statusPreferences.barbellBackSquat },
                            { picture: root.pictures[1], caption: Texts.questionnaire.statusPreferences.deadlift }]
                    delegate: Column {
                        required property var modelData
                        spacing: 4
                        QuestionnaireExercisePreviewImage {
                            width: 120
                            height: 120
                            imageUrl: modelData.picture
                        }
                        Label {
                            width: 120
                            text: modelData.caption
                            font: Theme.bodyMedium.font
                            color: Theme.text
                            horizontalAlignment: Text.AlignHCenter
                            wrapMode: Text.Wrap
                        }
                    }
                }
            }
            Label {
                objectName: "compoundMovementTitle"
                width: parent.width
                text: Texts.questionnaire.statusPreferences.compoundMovementExperience
                font: Theme.titleMedium.font
                color: Theme.text
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.Wrap
            }
        }
    }
}
