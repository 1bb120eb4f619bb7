import QtQuick
import Movara.Shared

// A row's round leading disc, in the tone of the row's leading map ("color", faint behind a symbol), one painted
// disc that the rows share.
RoundBadge {
    required property var leading
    readonly property color tone: leading.color !== undefined ? leading.color : Theme.background10
    objectName: "rowLeadingBadge"
    color: leading.icon ? Qt.rgba(tone.r, tone.g, tone.b, 0.2) : Theme.background10
}
