import QtQuick
import Movara.Shared
import Movara.StatisticsPage as Statistics

// The exercise journeys of the personal program: a title and one journey card per evolution category, in
// the program's order. Nothing without a program or categories.
Column {
    id: root
    required property Statistics.EvolutionJourneyPreviewsModel model

    objectName: "evolutionJourneyPreviews"
    visible: root.model.isShown
    height: visible ? implicitHeight : 0

    Text {
        objectName: "exerciseJourneysTitle"
        padding: 8
        text: root.model.title
        font: Theme.labelLarge.font
        color: Theme.text
    }
    Repeater {
        objectName: "journeyCards"
        model: root.model.journeyTitles
        delegate: Statistics.StatisticsStandIn {
            required property string modelData
            required property int index
            x: 8
            width: root.width - 16
            viewName: "EvolutionCategoryJourneyPreviewListComponent"
            caption: modelData
            standInFor: root.model.journeyCardStandIn
        }
    }
}
