import QtQuick
import Movara.Shared

// The title above a section of the home page.
Text {
    topPadding: Theme.spacing.l
    bottomPadding: Theme.spacing.s
    leftPadding: Theme.spacing.xs
    font: Theme.titleMedium.font
    color: Theme.text
    elide: Text.ElideRight
}
