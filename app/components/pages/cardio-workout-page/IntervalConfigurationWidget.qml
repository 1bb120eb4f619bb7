import QtQuick
import QtQuick.Controls.Material
import QtQuick.Layouts
import Movara.Shared
import Movara.CardioWorkoutPage

// The interval program of a cardio session being composed: its rows (moved by their handles), Add
// Interval, the athlete's recent programs when there are any, and the program's summary.
Column {
    id: root
    required property IntervalEditorModel editor
    required property bool hasRecent
    // Maps with "machine", "age" and "summary".
    required property var recentEntries
    signal recentChosen(int index)

    spacing: Theme.spacing.s

    Row {
        spacing: 8
        Label {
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
            Label {
                id: optionalTag
                anchors.centerIn: parent
                text: Texts.app.cardioWorkout.optional
                font: Theme.labelSmall.font
                color: Theme.mutedText
            }
        }
    }

    Rectangle {
        width: root.width
        implicitHeight: card.implicitHeight + 24
        radius: 12
        color: Qt.alpha(Theme.primaryAccent, 0.04)

        Column {
            id: card
            x: 12
            y: 12
            width: parent.width - 24
            spacing: 8

            Column {
                id: rows
                objectName: "intervalRows"
                width: parent.width
                spacing: 8
                Repeater {
                    objectName: "intervalRepeater"
                    model: root.editor
                    IntervalRow {
                        id: row
                        width: rows.width
                        editor: root.editor
                        onHandleReleased: windowY => {
                            const over = rows.childAt(0, rows.mapFromItem(null, 0, windowY).y)
                            if (over && over.index !== undefined)
                                root.editor.moveInterval(row.index, over.index > row.index ? over.index + 1 : over.index)
                        }
                    }
                }
            }

            Column {
                objectName: "noIntervals"
                visible: root.editor.count === 0
                width: parent.width
                spacing: Theme.spacing.xs
                topPadding: Theme.spacing.m
                bottomPadding: Theme.spacing.m
                MaterialIcon { anchors.horizontalCenter: parent.horizontalCenter; name: "timer"; size: 40; color: Theme.mutedText }
                Label {
                    anchors.horizontalCenter: parent.horizontalCenter
                    text: Texts.app.cardioWorkout.noIntervalsConfigured
                    font: Theme.bodyMedium.font
                    color: Theme.text
                }
                Label {
                    width: parent.width
                    horizontalAlignment: Text.AlignHCenter
                    wrapMode: Text.WordWrap
                    text: Texts.app.cardioWorkout.addIntervalsHint
                    font: Theme.bodySmall.font
                    color: Theme.mutedText
                }
            }

            Button {
                objectName: "addInterval"
                width: parent.width
                flat: false
                contentItem: Row {
                    spacing: Theme.spacing.xs
                    anchors.centerIn: parent
                    MaterialIcon { name: "add"; color: Theme.primaryAccent; anchors.verticalCenter: parent.verticalCenter }
                    Label { text: Texts.app.cardioWorkout.addInterval; color: Theme.primaryAccent; anchors.verticalCenter: parent.verticalCenter }
                }
                onClicked: root.editor.addInterval()
            }

            Button {
                objectName: "selectFromRecent"
                visible: root.hasRecent
                width: parent.width
                flat: true
                contentItem: Row {
                    spacing: Theme.spacing.xs
                    anchors.centerIn: parent
                    MaterialIcon { name: "history"; color: Theme.primaryAccent; anchors.verticalCenter: parent.verticalCenter }
                    Label { text: "Select from recent"; color: Theme.primaryAccent; anchors.verticalCenter: parent.verticalCenter }
                }
                onClicked: recentDialog.open()
            }
        }
    }

    Row {
        visible: root.editor.count > 0
        spacing: Theme.spacing.xs
        MaterialIcon { name: "info"; size: 14; color: Theme.mutedText; anchors.verticalCenter: parent.verticalCenter }
        Label {
            objectName: "intervalSummary"
            text: root.editor.summary
            font.pixelSize: 12
            color: Theme.mutedText
        }
    }

    RecentIntervalsDialog {
        id: recentDialog
        entries: root.recentEntries
        onChosen: index => root.recentChosen(index)
    }
}
