import QtQuick
import Movara.Shared
import Movara.Texts
import Movara.CardioWorkoutPage

// The interval program of a cardio session being composed: its rows (moved by their handles), Add
// Interval, the athlete's recent programs when there are any, and the program's summary. The editor is the
// page's scrolling list, so that a long program makes only the rows in view; what the page shows above it
// comes in as `leading` and scrolls with it.
ListView {
    id: root
    required property IntervalEditorModel editor
    required property bool hasRecent
    // Maps with "machine", "age" and "summary".
    required property var recentEntries
    property Component leading: null
    signal recentChosen(int index)

    // The centred column of the page's content, 16 px in from the sides.
    readonly property real columnWidth: {
        const centred = Responsive.contentWidth(root.width, false)
        return (centred > 0 ? Math.min(centred, root.width) : root.width) - 32
    }
    readonly property real columnX: (root.width - root.columnWidth) / 2
    readonly property color cardTint: Qt.alpha(Theme.primaryAccent, 0.04)
    // The row whose handle is held, and how far the pointer has carried it.
    property int draggedRow: -1
    property real dragOffset: 0

    objectName: "intervalList"
    clip: true
    spacing: 8
    model: root.editor
    interactive: root.draggedRow < 0
    boundsBehavior: Flickable.StopAtBounds

    header: Column {
        width: root.width
        topPadding: 16
        spacing: 8

        Loader {
            x: root.columnX
            width: root.columnWidth
            sourceComponent: root.leading
        }
        Item { width: 1; height: root.leading ? 16 : 0 }
        Row {
            x: root.columnX
            spacing: 8
            Text {
                text: Texts.app.cardioWorkout.intervalTraining
                font: Theme.titleSmall.font
                color: Theme.text
            }
            Rectangle {
                anchors.verticalCenter: parent.verticalCenter
                implicitWidth: optionalTag.implicitWidth + 2 * Theme.spacing.xs
                implicitHeight: optionalTag.implicitHeight + Theme.spacing.xxs
                radius: 4
                color: Qt.alpha(Theme.mutedText, 0.12)
                Text {
                    id: optionalTag
                    anchors.centerIn: parent
                    text: Texts.app.cardioWorkout.optional
                    font: Theme.labelSmall.font
                    color: Theme.mutedText
                }
            }
        }
        // The card's top edge; the rows and the footer carry on its tint.
        Item {
            id: cardTop
            x: root.columnX
            width: root.columnWidth
            height: 12 + (empty.item ? empty.item.implicitHeight : 0)
            clip: true
            Rectangle { width: parent.width; height: parent.height + 12; radius: 12; color: root.cardTint }
            // Made only while there are no rows: the editor mostly opens on a program.
            Loader {
                id: empty
                x: 12
                y: 12
                width: cardTop.width - 24
                active: root.count === 0
                sourceComponent: Column {
                    objectName: "noIntervals"
                    spacing: Theme.spacing.xs
                    topPadding: Theme.spacing.m
                    bottomPadding: Theme.spacing.s
                    MaterialIcon { anchors.horizontalCenter: parent.horizontalCenter; name: "timer"; size: 40; color: Theme.mutedText }
                    Text {
                        anchors.horizontalCenter: parent.horizontalCenter
                        text: Texts.app.cardioWorkout.noIntervalsConfigured
                        font: Theme.bodyMedium.font
                        color: Theme.text
                    }
                    Text {
                        width: parent.width
                        horizontalAlignment: Text.AlignHCenter
                        wrapMode: Text.WordWrap
                        text: Texts.app.cardioWorkout.addIntervalsHint
                        font: Theme.bodySmall.font
                        color: Theme.mutedText
                    }
                }
            }
        }
    }

    delegate: IntervalRow {
        id: row
        x: root.columnX + 12
        width: root.columnWidth - 24
        editor: root.editor
        raised: root.draggedRow === row.index
        z: row.raised ? 2 : 0
        transform: Translate { y: row.raised ? root.dragOffset : 0 }

        // The card's tint behind the row and the gap below it.
        Rectangle {
            z: -1
            x: -12
            y: row.raised ? -root.dragOffset : 0
            width: row.width + 24
            height: row.height + (row.index < root.count - 1 ? root.spacing : 0)
            color: root.cardTint
        }

        onHandlePressed: {
            root.dragOffset = 0
            root.draggedRow = row.index
        }
        onHandleMoved: offset => root.dragOffset = offset
        onHandleReleased: windowY => {
            const y = root.contentItem.mapFromItem(null, 0, windowY).y
            const over = root.indexAt(root.columnX + 20, y)
            root.draggedRow = -1
            root.dragOffset = 0
            if (over >= 0 && over !== row.index)
                root.editor.moveInterval(row.index, over > row.index ? over + 1 : over)
        }
    }

    footer: Column {
        width: root.width
        bottomPadding: 16
        spacing: 8

        // The card's bottom: Add Interval and, with saved programs, the way to them.
        Item {
            x: root.columnX
            width: root.columnWidth
            height: actions.implicitHeight + 12
            clip: true
            Rectangle { y: -12; width: parent.width; height: parent.height + 12; radius: 12; color: root.cardTint }
            Column {
                id: actions
                x: 12
                width: parent.width - 24
                topPadding: root.count > 0 ? 8 : 0
                spacing: 8

                KitFilledButton {
                    objectName: "addInterval"
                    width: parent.width
                    tonal: true
                    iconName: "add"
                    text: Texts.app.cardioWorkout.addInterval
                    onClicked: root.editor.addInterval()
                }
                // A styled button costs as much as a few rows; this one is made only with saved programs.
                Loader {
                    width: actions.width
                    active: root.hasRecent
                    sourceComponent: KitFilledButton {
                        objectName: "selectFromRecent"
                        tonal: true
                        accent: Theme.mutedText
                        iconName: "history"
                        text: Texts.app.cardioWorkout.selectFromRecent
                        onClicked: recentLoader.active ? recentLoader.item.dialog.open() : recentLoader.active = true
                    }
                }
            }
        }
        Row {
            x: root.columnX
            visible: root.count > 0
            spacing: Theme.spacing.xs
            MaterialIcon { name: "info"; size: 14; color: Theme.mutedText; anchors.verticalCenter: parent.verticalCenter }
            Text {
                objectName: "intervalSummary"
                text: root.editor.summary
                font.pixelSize: 12
                color: Theme.mutedText
            }
        }
    }

    // Made on the first request and kept: the dialog with its list costs as much as a few rows, and the
    // editor opens far more often than the athlete looks back at saved programs.
    Loader {
        id: recentLoader
        active: false
        sourceComponent: Item {
            property alias dialog: recentDialog
            RecentIntervalsDialog {
                id: recentDialog
                entries: root.recentEntries
                onChosen: index => root.recentChosen(index)
            }
        }
        onLoaded: recentLoader.item.dialog.open()
    }
}
