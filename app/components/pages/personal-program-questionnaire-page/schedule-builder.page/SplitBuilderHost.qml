import QtQuick
import Movara.PersonalProgramQuestionnairePage

// Shows the split builder over the question page while the questions have one open.
Loader {
    id: root
    required property ScheduleQuestionsState questions

    objectName: "splitBuilderHost"
    active: root.questions.builder !== null
    sourceComponent: Component {
        ScheduleSplitBuilderPage {
            builder: root.questions.builder
        }
    }
}
