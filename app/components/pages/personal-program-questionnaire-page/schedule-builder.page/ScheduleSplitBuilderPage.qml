import QtQuick
import QtQuick.Controls
import Movara.Shared
import Movara.Texts
import Movara.PersonalProgramQuestionnairePage

// The custom split builder: one row per day of one week, or weeks A and B side by side, each with the day's
// components as chips that a tap removes and a drag moves; the pencil opens the component sheet.
Rectangle {
    id: root
    required property ScheduleSplitBuilderState builder
    property int sheetPosition: -1

    objectName: "scheduleSplitBuilderPage"
    color: Theme.background00
    focus: true
    Keys.onEscapePressed: root.builder.back()
    // Clicks must not reach the question page underneath.
    MouseArea { anchors.fill: parent }

    Rectangle {
        id: appBar
        width: root.width
        height: 56
        color: Theme.appBarBackground
        ToolButton {
            objectName: "builderBack"
            anchors.verticalCenter: parent.verticalCenter
            contentItem: MaterialIcon { name: "arrow_back"; size: Theme.sizes.iconMedium; color: Theme.appBarForeground }
            onClicked: root.builder.back()
        }
        Label {
            anchors.centerIn: parent
            text: Texts.program.splitBuilder
            font: Theme.titleLarge.font
            color: Theme.appBarForeground
        }
        ToolButton {
            objectName: "builderDone"
            anchors.right: parent.right
            anchors.verticalCenter: parent.verticalCenter
            contentItem: MaterialIcon { name: "check"; size: Theme.sizes.iconMedium; color: Theme.appBarForeground }
            onClicked: root.builder.done()
        }
    }

    Column {
        objectName: "builderLoading"
        visible: root.builder.isLoading
        anchors.centerIn: parent
        spacing: Theme.spacing.s
        BusyIndicator { anchors.horizontalCenter: parent.horizontalCenter; running: parent.visible }
        Label {
            text: Texts.program.loadingInitialSplit
            horizontalAlignment: Text.AlignHCenter
            font: Theme.bodyMedium.font
            color: Theme.text
        }
    }

    Flickable {
        id: scroller
        objectName: "builderScroller"
        visible: !root.builder.isLoading
        anchors.top: appBar.bottom
        anchors.bottom: parent.bottom
        width: root.width
        contentHeight: body.implicitHeight + 500
        clip: true
        interactive: true
        ScrollBar.vertical: ScrollBar {}

        Column {
            id: body
            x: Theme.spacing.s
            width: scroller.width - 2 * Theme.spacing.s
            topPadding: Theme.spacing.s
            spacing: Theme.spacing.s

            MyCard {
                objectName: "prefilledNote"
                visible: root.builder.isPrefilled
                width: body.width
                implicitHeight: prefilledRow.implicitHeight + 2 * Theme.spacing.s
                Row {
                    id: prefilledRow
                    x: Theme.spacing.s
                    y: Theme.spacing.s
                    width: parent.width - 2 * Theme.spacing.s
                    spacing: Theme.spacing.xs
                    MaterialIcon { name: "info_outline"; size: 18; color: Theme.text }
                    Label {
                        width: parent.width - 18 - Theme.spacing.xs
                        wrapMode: Text.Wrap
                        text: Texts.program.splitPrefilledRecommendation
                        font: Theme.bodyMedium.font
                        color: Theme.text
                    }
                }
            }
            SplitWeekView {
                width: body.width
                builder: root.builder
                dragLayer: dragLayer
                onEditDay: (position) => root.sheetPosition = position
            }
            Row {
                anchors.right: parent.right
                spacing: Theme.spacing.s
                IconTextButton {
                    objectName: "toggleBWeek"
                    enabled: root.builder.canToggleBWeek
                    iconName: root.builder.twoWeeks ? "remove" : "add"
                    text: root.builder.twoWeeks ? Texts.program.removeBWeek : Texts.program.addBWeek
                    onClicked: root.builder.toggleBWeek()
                }
                IconTextButton {
                    objectName: "clearAll"
                    iconName: "close"
                    text: Texts.program.clearAll
                    onClicked: root.builder.clearAll()
                }
            }
        }
    }

    // Dragged chips are lifted here, above every day row.
    Item {
        id: dragLayer
        anchors.fill: parent
    }

    SplitComponentSheet {
        anchors.fill: parent
        builder: root.builder
        position: root.sheetPosition
        onClosed: root.sheetPosition = -1
    }
}
