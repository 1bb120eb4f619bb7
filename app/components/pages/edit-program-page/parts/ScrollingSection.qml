import QtQuick
import QtQuick.Controls
import Movara.Shared

// A scrolling column with the page's padding around its one child.
Flickable {
    id: root
    default property alias content: holder.data
    contentHeight: holder.childrenRect.height + 2 * Theme.spacing.m
    clip: true
    ScrollBar.vertical: ScrollBar {}
    Item {
        id: holder
        x: Theme.spacing.m
        y: Theme.spacing.m
        width: root.width - 2 * Theme.spacing.m
        height: childrenRect.height
    }
}
