import QtQuick
import QtQuick.Controls
import Movara.Shared
import Movara.QuestionnairePage

// The routed entry of the personal-program questionnaire: the pager of the flow that the edition runs, once
// the flow knows its starting answers (a spinner until then). The page holds the flow, so that the flow lives
// exactly as long as the route.
Item {
    id: root
    required property QtObject flow
    // A flow that knows its answers from the start has no `ready` of its own.
    readonly property bool flowReady: root.flow.ready !== false

    objectName: "questionnairePage"

    Rectangle {
        anchors.fill: parent
        visible: !root.flowReady
        color: Theme.background00
        BusyIndicator {
            objectName: "questionnaireStarting"
            anchors.centerIn: parent
            running: parent.visible
        }
    }

    Loader {
        anchors.fill: parent
        active: root.flowReady
        sourceComponent: ProgramQuestionnairePageRework { pager: root.flow.pager }
    }
}
