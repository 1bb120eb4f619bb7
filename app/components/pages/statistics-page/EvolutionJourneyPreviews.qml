import QtQuick
import Movara.Shared
import Movara.ContentCards
import Movara.StatisticsPage as Statistics

// The exercise journeys of the personal program: a title and one journey card per evolution category, in
// the program's order. Nothing without a program or categories.
Column {
    id: root
    required property Statistics.EvolutionJourneyPreviewsModel model

    objectName: "evolutionJourneyPreviews"
    visible: root.model.isShown
    height: visible ? implicitHeight : 0
    spacing: 8

    Text {
        objectName: "exerciseJourneysTitle"
        padding: 8
        text: root.model.title
        font: Theme.labelLarge.font
        color: Theme.text
    }
    Repeater {
        objectName: "journeyCards"
        model: root.model.categories
        delegate: EvolutionCategoryJourneyPreviewListComponent {
            required property var modelData
            x: 8
            width: root.width - 16
            schedule: root.model.schedule
            category: modelData
        }
    }
}
