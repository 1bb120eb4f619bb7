import QtQuick
import Movara.PersonalProgramQuestionnairePage

// The physique goals, in the same list as the fitness goals.
HolmgardQuestionnaireGoalSelection {
    objectName: "holmgardGoalSelection2"
    physique: true
}
