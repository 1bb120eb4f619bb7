import QtQuick
import Movara.Shared

// A scrolling page under a large header image that collapses into a pinned title bar: the title and the
// bar's colour appear once the header has scrolled away, the actions switch with the header's state, and
// an optional view floats on the header's lower edge, shrinking away as the page scrolls.
Item {
    id: root
    // The header's background view.
    property Item header: null
    // The page's views below the header.
    default property alias content: column.data
    property string title
    property list<Item> actions
    // Shown at the bar's start whether or not the header is expanded, such as a page's back arrow.
    property Item leading: null
    property list<Item> expandedActions
    // A number fixes the expanded height; undefined derives it from the width and the ratio.
    property var expandedHeight: undefined
    property real expandedRatio: 16 / 9
    // The icon colour while the header is expanded; transparent keeps the bar's.
    property color expandedIconColor: "transparent"
    property Item floatingWidget: null
    property real windowWidth: root.Window.width
    property real topInset: 0

    readonly property alias flickable: flick
    readonly property alias geometry: state
    // Whether the header still shows more than 120 pixels.
    readonly property bool expanded: state.effectiveExpandedHeight - Math.max(flick.contentY, 0) > 120
    readonly property color iconColor: root.expanded && root.expandedIconColor.a > 0 ? root.expandedIconColor
                                                                                        : Theme.appBarForeground

    ExpandingHeaderState {
        id: state
        windowWidth: root.windowWidth
        expandedRatio: root.expandedRatio
        expandedHeight: root.expandedHeight
        offset: flick.contentY
        attached: true
        topInset: root.topInset
    }

    Flickable {
        id: flick
        objectName: "expandingHeaderFlickable"
        anchors.fill: parent
        contentWidth: width
        contentHeight: headerBox.height + column.height
        boundsBehavior: Flickable.StopAtBounds

        Item {
            id: headerBox
            objectName: "expandingHeader"
            width: flick.width
            height: state.effectiveExpandedHeight
            clip: true
        }
        Column {
            id: column
            y: headerBox.height
            width: flick.width
        }
    }

    Rectangle {
        id: bar
        objectName: "expandingHeaderBar"
        width: root.width
        height: state.toolbarHeight
        color: state.showTitle ? Theme.background10 : "transparent"

        Row {
            id: leadingRow
            objectName: "leading"
            anchors.left: parent.left
            anchors.leftMargin: Theme.spacing.s
            anchors.verticalCenter: parent.verticalCenter
        }
        Text {
            objectName: "expandingHeaderTitle"
            visible: state.showTitle
            anchors.verticalCenter: parent.verticalCenter
            anchors.left: leadingRow.right
            anchors.leftMargin: leadingRow.width > 0 ? Theme.spacing.s : Theme.spacing.l - Theme.spacing.s
            anchors.right: actionRows.left
            text: root.title
            font: Theme.appBarTitle.font
            color: Theme.appBarForeground
            elide: Text.ElideRight
        }
        Item {
            id: actionRows
            anchors.right: parent.right
            anchors.rightMargin: Theme.spacing.s
            anchors.verticalCenter: parent.verticalCenter
            width: Math.max(expandedRow.visible ? expandedRow.implicitWidth : 0, plainRow.visible ? plainRow.implicitWidth : 0)
            height: bar.height
            readonly property bool useExpanded: root.expanded && root.expandedActions.length > 0
            Row {
                id: expandedRow
                objectName: "expandedActions"
                anchors.right: parent.right
                anchors.verticalCenter: parent.verticalCenter
                visible: actionRows.useExpanded
            }
            Row {
                id: plainRow
                objectName: "actions"
                anchors.right: parent.right
                anchors.verticalCenter: parent.verticalCenter
                visible: !actionRows.useExpanded
            }
        }
    }

    Item {
        id: floating
        objectName: "expandingHeaderFloating"
        x: root.width - 16 - width
        y: state.floatingTop
        width: root.floatingWidget ? root.floatingWidget.implicitWidth : 0
        height: root.floatingWidget ? root.floatingWidget.implicitHeight : 0
        scale: state.floatingScale
    }

    // The header fills its box; the floating view rides its own.
    function place() {
        if (root.header) {
            root.header.parent = headerBox;
            root.header.anchors.fill = headerBox;
        }
        if (root.floatingWidget)
            root.floatingWidget.parent = floating;
        if (root.leading)
            root.leading.parent = leadingRow;
        for (let i = 0; i < root.actions.length; ++i)
            root.actions[i].parent = plainRow;
        for (let j = 0; j < root.expandedActions.length; ++j)
            root.expandedActions[j].parent = expandedRow;
    }
    onActionsChanged: root.place()
    onExpandedActionsChanged: root.place()
    onHeaderChanged: root.place()
    onLeadingChanged: root.place()
    onFloatingWidgetChanged: root.place()
    Component.onCompleted: root.place()
}
