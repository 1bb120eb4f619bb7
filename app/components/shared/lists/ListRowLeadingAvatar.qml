import QtQuick
import Movara.Shared

// A person's picture in a row's leading disc (every row of a members table), with no symbol.
ListRowAvatarFace {
    required property ListRowCells row
    y: (row.height - height) / 2
    width: row.leadingWidth
    height: row.leadingHeight
    leading: row.leading
    blank: row.isPlaceholder
}
