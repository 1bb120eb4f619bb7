import QtQuick
import Movara.Shared

// A tab whose page is still to come: the top bar of the tabs (with the large tab bar on wide windows, so
// the other tabs stay in reach) above a placeholder that names the page.
Rectangle {
    id: root
    required property string title
    required property string pageName
    /// The account menu's model, shown at the top right of the page; none on tabs without it.
    property ProfileSettingsMenuViewModel accountMenu: null

    objectName: "tabPlaceholderPage"
    color: Theme.background00

    ResponsiveAppBar {
        id: appBar
        anchors { left: parent.left; right: parent.right; top: parent.top }
        title: root.title
    }
    ProfileSettingsMenu {
        objectName: "accountMenu"
        visible: root.accountMenu !== null
        z: 1
        anchors { right: parent.right; top: appBar.bottom; margins: Theme.spacing.m }
        model: root.accountMenu
    }
    PagePlaceholder {
        anchors { left: parent.left; right: parent.right; top: appBar.bottom; bottom: parent.bottom }
        pageName: root.pageName
    }
}
