import QtQuick
import Movara.Shared

// A row's framed 16:9 leading picture ("picture"), with its symbol ("icon") standing in while it loads and
// when it fails.
Rectangle {
    id: root
    required property ListRowCells row
    objectName: "rowLeadingFramed"
    y: (row.height - height) / 2
    width: row.leadingWidth
    height: row.leadingHeight
    radius: 8
    // The icon badge's tone, so that rows with and without a picture look alike.
    color: Qt.rgba(Theme.background10.r, Theme.background10.g, Theme.background10.b, 0.2)
    clip: true
    ListRowPicture {
        id: framedPicture
        objectName: "rowLeadingFramedPicture"
        anchors.fill: parent
        url: root.row.isPlaceholder ? "" : root.row.leading.picture
        visible: status === Image.Ready
    }
    ListRowLeadingSymbol {
        objectName: "rowLeadingFallbackIcon"
        visible: framedPicture.status !== Image.Ready && !!root.row.leading.icon
        text: visible ? root.row.leading.icon : ""
        size: 24
        color: Theme.text
    }
}
