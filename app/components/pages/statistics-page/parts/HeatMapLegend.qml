import QtQuick
import Movara.Shared
import Movara.StatisticsPage

// The colour key of the heat map's four kinds, centred in a wrapping row.
HeatMapLegendItem {
    id: root

    objectName: "heatMapLegend"
    colors: [Theme.secondaryAccent, Qt.alpha(Theme.secondaryAccent, 0.6), Theme.primaryAccent,
             Qt.alpha(Theme.primaryAccent, 0.6)]
    font: Theme.bodySmall.font
    textColor: Theme.text
}
