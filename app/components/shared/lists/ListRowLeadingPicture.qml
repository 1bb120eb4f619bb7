import QtQuick
import Movara.Shared

// A row's leading picture address, through the disk cache, decoded at the size it is shown at.
ListRowPicture {
    required property ListRowCells row
    objectName: "rowLeadingPicture"
    y: (row.height - height) / 2
    width: row.leadingWidth
    height: row.leadingHeight
    url: row.isPlaceholder ? "" : row.leading
}
