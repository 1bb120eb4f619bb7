import QtQuick
import QtQuick.Layouts
import QtQuick.Controls.Material
import Movara.Shared

// The top bar of the pages: below 992 pixels the page's title (the branding on the home page) with its
// actions; from 992 on the large tab bar, which drops the title and the actions, unless the page keeps its title bar.
// A back button before the title only when the page asks for one (a pushed page); the page decides where back goes.
ToolBar {
    id: root
    property string title
    property list<Item> actions
    property bool isHome: false
    // A page pushed over the tabs keeps its title and actions at every width: its actions have no other place.
    property bool keepsTitleBar: false
    property bool showsBack: false
    // The window's width decides; views in tests pass their own.
    property real windowWidth: root.Window.width

    readonly property bool large: !root.keepsTitleBar && AppBarState.usesLargeTabBar(root.windowWidth)

    signal backClicked()

    implicitHeight: 56
    // The software renderer cannot draw the elevation's shader: its layers would cost every page's opening
    // and leave the bar without its background. Until the bar is in a window the renderer is unknown, and
    // the layers wait for it rather than being made and dropped again.
    Material.elevation: GraphicsInfo.api === GraphicsInfo.Software || GraphicsInfo.api === GraphicsInfo.Unknown ? 0 : 4
    Material.background: Theme.appBarBackground
    Material.foreground: Theme.appBarForeground

    // The page's actions stand in the small bar's row.
    function placeActions() {
        for (let i = 0; i < root.actions.length; ++i)
            root.actions[i].parent = actionRow;
    }
    onActionsChanged: root.placeActions()
    Component.onCompleted: root.placeActions()

    // Each form is made only while it is shown: every page opens with this bar, and the form of the other
    // width, with its branding picture and tabs, would be laid out for nothing.
    Loader {
        active: root.large
        visible: active
        anchors.fill: parent
        sourceComponent: LargeTabBar { objectName: "largeTabBar" }
    }

    RowLayout {
        objectName: "smallAppBar"
        visible: !root.large
        anchors.fill: parent
        anchors.leftMargin: root.showsBack ? Theme.spacing.xs : Theme.spacing.l
        anchors.rightMargin: Theme.spacing.s
        spacing: Theme.spacing.s

        // The back button and the branding are made only for the pages that show them: every page opens
        // with this bar.
        Loader {
            active: root.showsBack
            visible: active
            sourceComponent: ToolButton {
                objectName: "appBarBack"
                contentItem: MaterialIcon { name: "arrow_back"; color: Theme.appBarForeground }
                onClicked: root.backClicked()
            }
        }
        Text {
            objectName: "appBarTitle"
            visible: !root.isHome
            Layout.fillWidth: true
            text: root.title
            font: Theme.appBarTitle.font
            color: Theme.appBarForeground
            elide: Text.ElideRight
        }
        Loader {
            active: root.isHome && !root.large
            visible: active
            Layout.fillWidth: true
            Layout.maximumWidth: implicitWidth
            sourceComponent: AppBarBranding { objectName: "appBarBranding" }
        }
        Item { Layout.fillWidth: root.isHome }
        Row {
            id: actionRow
            objectName: "appBarActions"
            spacing: Theme.spacing.xs
        }
    }
}
