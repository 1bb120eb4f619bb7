import QtQuick
import Movara.Shared

// A person's picture with a symbol over it: rare, so only the rows that have one make the symbol.
ListRowAvatarFace {
    id: avatarBadge
    required property ListRowCells row
    y: (row.height - height) / 2
    width: row.leadingWidth
    height: row.leadingHeight
    leading: row.leading
    blank: row.isPlaceholder
    ListRowLeadingSymbol {
        text: avatarBadge.row.leading.icon
        size: 20
        color: avatarBadge.row.leading.color !== undefined ? avatarBadge.tone : Theme.text
    }
}
