import QtQuick
import QtQuick.Layouts
import Movara.Shared
import Movara.Texts
import Movara.ContentCards
import Movara.ManageSchedulePage

// The personal program's exercise progress journeys and its evolution category cards, each only while the
// program has some.
ColumnLayout {
    id: root
    required property ProgramJourneySectionsViewModel model

    spacing: 8

    DividerHeading {
        objectName: "journeysHeading"
        visible: root.model.goalJourneys.length > 0
        Layout.fillWidth: true
        text: Texts.program.exerciseProgressJourneys
        font: Qt.font({ family: Theme.bodyMedium.font.family, pixelSize: 16, weight: Font.DemiBold })
        color: Qt.alpha(Theme.textAlpha, 0.3)
        textColor: Theme.text
    }
    GoalJourneyList {
        visible: root.model.goalJourneys.length > 0
        Layout.fillWidth: true
        journeys: root.model.goalJourneys
    }
    Repeater {
        objectName: "evolutionCategories"
        model: root.model.evolutionCategories
        delegate: EvolutionCategoryJourneyPreviewListComponent {
            required property var modelData
            Layout.fillWidth: true
            schedule: root.model.schedule
            category: modelData
            evolutionHandler: root.model.evolutionHandler
        }
    }
}
