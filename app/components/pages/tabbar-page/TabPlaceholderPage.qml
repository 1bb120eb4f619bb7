import QtQuick
import Movara.Shared

// A tab whose page is still to come: the top bar of the tabs (with the large tab bar on wide windows, so
// the other tabs stay in reach) above a placeholder that names the page.
Rectangle {
    id: root
    required property string title
    required property string pageName

    objectName: "tabPlaceholderPage"
    color: Theme.background00

    ResponsiveAppBar {
        id: appBar
        anchors { left: parent.left; right: parent.right; top: parent.top }
        title: root.title
    }
    PagePlaceholder {
        anchors { left: parent.left; right: parent.right; top: appBar.bottom; bottom: parent.bottom }
        pageName: root.pageName
    }
}
