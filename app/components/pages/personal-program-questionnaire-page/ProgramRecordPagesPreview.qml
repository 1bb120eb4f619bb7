import QtQuick
import Movara.Shared
import Movara.PersonalProgramQuestionnairePage

// The phase selection page, the warm-up list page or the single warm-up page ("phases", "warmup-list",
// "warmup-single") on a program of their own, in a window of its own.
Item {
    id: root
    property string page: "phases"

    objectName: "programRecordPagesPreview"

    ProgramRecordPagesDemo {
        id: demo
    }
    Rectangle {
        anchors.fill: parent
        color: Theme.background00
    }
    Loader {
        anchors.fill: parent
        sourceComponent: root.page === "warmup-list" ? warmupList : root.page === "warmup-single" ? warmupSingle : phases
    }
    Component {
        id: phases
        PhaseSelectionPage { model: demo.phasePage }
    }
    Component {
        id: warmupList
        WarmupConfigListPage { model: demo.warmupListPage }
    }
    Component {
        id: warmupSingle
        SingleWarmupConfigPage { model: demo.singleWarmupPage }
    }
}
