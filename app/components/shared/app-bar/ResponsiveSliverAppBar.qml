import QtQuick
import QtQuick.Layouts
import QtQuick.Controls.Material
import Movara.Shared

// A top bar over a scrolling page that moves away while the page scrolls down and snaps back at the first
// upward scroll; it carries the page's tab bar underneath and shows elevated while the content is scrolled.
// From 992 pixels on its title is the large tab bar.
ToolBar {
    id: root
    property string title
    property Item bottomBar: null
    property bool elevated: false
    // The scrolling content the bar follows.
    property Flickable flickable: null
    property real windowWidth: root.Window.width

    readonly property bool large: AppBarState.usesLargeTabBar(root.windowWidth)
    property real lastContentY: 0
    property bool hidden: false

    implicitHeight: 56 + (root.bottomBar ? root.bottomBar.implicitHeight : 0)
    y: root.hidden ? -root.height : 0
    z: 1
    Behavior on y { NumberAnimation { duration: Theme.sizes.transitionMs } }
    Material.background: Theme.appBarBackground
    Material.elevation: root.elevated ? 4 : 0

    Connections {
        target: root.flickable
        function onContentYChanged() {
            const delta = root.flickable.contentY - root.lastContentY;
            root.lastContentY = root.flickable.contentY;
            if (delta < 0 || root.flickable.contentY <= 0)
                root.hidden = false;
            else if (delta > 0 && root.flickable.contentY > root.height)
                root.hidden = true;
        }
    }

    ColumnLayout {
        anchors.fill: parent
        spacing: 0
        Item {
            Layout.fillWidth: true
            Layout.preferredHeight: 56
            LargeTabBar {
                visible: root.large
                anchors.fill: parent
            }
            Text {
                objectName: "sliverTitle"
                visible: !root.large
                anchors.verticalCenter: parent.verticalCenter
                anchors.left: parent.left
                anchors.leftMargin: Theme.spacing.l
                text: root.title
                font: Theme.appBarTitle.font
                color: Theme.appBarForeground
            }
        }
        Item {
            id: bottomSlot
            Layout.fillWidth: true
            Layout.preferredHeight: root.bottomBar ? root.bottomBar.implicitHeight : 0
        }
    }

    // The page's tab bar sits under the title, as wide as the bar.
    function placeBottom() {
        if (!root.bottomBar)
            return;
        root.bottomBar.parent = bottomSlot;
        root.bottomBar.anchors.fill = bottomSlot;
    }
    onBottomBarChanged: root.placeBottom()
    Component.onCompleted: root.placeBottom()
}
