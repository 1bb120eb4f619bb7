import QtQuick
import QtQuick.Layouts
import Movara.Shared

// A band of the gallery's columns side by side, stacked into one column where the width is too narrow
// for them to hold their samples whole.
GridLayout {
    id: root
    property int wideColumns: 3

    columns: Responsive.isExtremeSmallScreen(root.width) ? 1 : root.wideColumns
    columnSpacing: Theme.spacing.l
    rowSpacing: Theme.spacing.l
}
