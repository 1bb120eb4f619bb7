import QtQuick
import Movara.Shared

// A row's round leading badge in its tone ("color"), with its symbol ("icon") where it has one: a badge with
// a symbol (every row of a lecture table) pays for no picture.
ListRowBadgeFace {
    id: badge
    required property ListRowCells row
    y: (row.height - height) / 2
    width: row.leadingWidth
    height: row.leadingHeight
    leading: row.leading
    // The symbol reads the face's copy of the map: every read of the row's own makes a script map anew.
    ListRowLeadingSymbol {
        visible: !!badge.leading.icon
        text: visible ? badge.leading.icon : ""
        size: 20
        // Without a colour of its own the symbol takes the text's, on the neutral disc.
        color: badge.leading.color !== undefined ? badge.tone : Theme.text
    }
}
