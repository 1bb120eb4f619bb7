import QtQuick
import QtQuick.Layouts
import QtQuick.Controls.Material
import Movara.Router
import Movara.Shared
import Movara.CoachDashboard

// The title bar of the workspace's pages: below 992 pixels a menu button that opens the workspace's drawer
// and a centred title; from 992 on no menu button and the title at the start. A page opened on top of a
// workspace page passes isMainNavigation false and gets a back button instead.
ToolBar {
    id: root
    property string title
    property bool isMainNavigation: true
    /// The page the bar stands on; with a page below it on its navigator the bar can go back.
    property RoutedPage routedPage: null
    /// Buttons at the trailing end.
    property Component actions: null
    /// A tab row under the title.
    property Component tabRow: null
    // The window's width decides; views in tests pass their own.
    property real windowWidth: root.Window.width

    readonly property bool canPop: root.routedPage !== null && root.routedPage.navigator !== null
                                   && root.routedPage.navigator.depth > 1
    readonly property int leading: CoachingAppBarRules.leading(root.isMainNavigation, root.windowWidth, root.canPop)

    objectName: "coachingNavigationAppBar"
    // The software renderer cannot draw the elevation's shader: its layers would cost every workspace page's
    // opening and draw nothing. Until the bar is in a window the renderer is unknown, and the layers wait for
    // it rather than being made and dropped again.
    Material.elevation: GraphicsInfo.api === GraphicsInfo.Software || GraphicsInfo.api === GraphicsInfo.Unknown ? 0 : 4
    Material.background: Theme.appBarBackground
    Material.foreground: Theme.appBarForeground
    padding: 0

    ColumnLayout {
        width: parent.width
        spacing: 0

        Item {
            Layout.fillWidth: true
            Layout.preferredHeight: 56

            // The menu or the back button, made only on the bars that show one: most bars of a wide window
            // have neither.
            Loader {
                id: leadingButton
                active: root.leading !== CoachingAppBarRules.NoLeading
                visible: active
                anchors { left: parent.left; leftMargin: Theme.spacing.xs; verticalCenter: parent.verticalCenter }
                sourceComponent: root.leading === CoachingAppBarRules.BackButton ? backButton : menuButton
            }
            Component {
                id: menuButton
                ToolButton {
                    objectName: "workspaceMenuButton"
                    contentItem: MaterialIcon { name: "menu"; size: Theme.sizes.iconMedium; color: Theme.appBarForeground }
                    onClicked: CoachingAppBarRules.openDrawer()
                }
            }
            Component {
                id: backButton
                ToolButton {
                    objectName: "workspaceBackButton"
                    contentItem: MaterialIcon { name: "arrow_back"; size: Theme.sizes.iconMedium; color: Theme.appBarForeground }
                    onClicked: root.routedPage.navigator.back()
                }
            }
            Text {
                id: title
                objectName: "workspaceAppBarTitle"
                readonly property bool centred: CoachingAppBarRules.centersTitle(root.windowWidth)
                readonly property real startX: leadingButton.active
                                               ? Theme.spacing.xs + leadingButton.width + Theme.spacing.s : Theme.spacing.l
                // Where the actions begin, less a gap: the title never runs under them.
                readonly property real endX: actionsLoader.width > 0 ? actionsLoader.x - Theme.spacing.s
                                                                     : parent.width - Theme.spacing.l
                anchors.verticalCenter: parent.verticalCenter
                // A centred title too wide for its middle slides towards the start before it elides.
                x: centred ? Math.max(startX, Math.min((parent.width - width) / 2, endX - width)) : startX
                width: Math.max(0, Math.min(implicitWidth, endX - startX))
                text: root.title
                font: Theme.appBarTitle.font
                color: Theme.appBarForeground
                elide: Text.ElideRight
            }
            Loader {
                id: actionsLoader
                objectName: "workspaceAppBarActions"
                anchors { right: parent.right; rightMargin: Theme.spacing.s; verticalCenter: parent.verticalCenter }
                sourceComponent: root.actions
            }
        }
        Loader {
            Layout.fillWidth: true
            active: root.tabRow !== null
            visible: active
            sourceComponent: root.tabRow
        }
    }
}
