import QtQuick
import QtQuick.Layouts
import QtQuick.Controls.Material
import Movara.Shared
import Movara.Texts
import Movara.WorkoutPage

// Every note left on the running exercise's preset, newest source first, each with the way to its
// workout's log.
Page {
    id: root
    required property ExerciseNoteHistoryPageViewModel model

    objectName: "exerciseNoteHistoryPage"
    title: Texts.workout.exerciseNote.historyTitle
    background: Rectangle { color: Theme.background00 }
    Component.onCompleted: Qt.callLater(root.model.load)

    header: ToolBar {
        Material.background: Theme.appBarBackground
        RowLayout {
            anchors.fill: parent
            ToolButton {
                objectName: "back"
                contentItem: MaterialIcon { name: "arrow_back"; color: Theme.appBarForeground }
                onClicked: root.StackView.view.router.pop()
            }
            Label {
                Layout.fillWidth: true
                text: root.title
                font: Theme.titleMedium.font
                color: Theme.appBarForeground
            }
        }
    }

    Text {
        objectName: "historyMessage"
        visible: root.model.content === "error" || root.model.content === "empty"
        anchors.centerIn: parent
        width: parent.width - 48
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.Wrap
        text: root.model.content === "error" ? Texts.workout.exerciseNote.loadingError
                                             : Texts.workout.exerciseNote.noNotesFound
        font: Theme.bodyMedium.font
        color: Theme.text
    }

    ListView {
        id: list
        objectName: "noteHistoryList"
        visible: root.model.content === "list" || root.model.content === "loading"
        anchors.fill: parent
        anchors.margins: 12
        spacing: 8
        model: root.model.notes
        delegate: MyCard {
            id: card
            required property int index
            required property string note
            required property string dateText
            objectName: "noteHistoryItem_" + index
            width: ListView.view.width
            implicitHeight: body.implicitHeight + 24
            readonly property bool placeholder: root.model.content === "loading"
            ColumnLayout {
                id: body
                x: 12
                y: 12
                width: parent.width - 24
                Text {
                    Layout.fillWidth: true
                    text: card.note
                    wrapMode: Text.Wrap
                    font: Theme.titleMedium.font
                    color: card.placeholder ? "transparent" : Theme.text
                    Rectangle { anchors.fill: parent; visible: card.placeholder; radius: 4; color: Theme.background00 }
                }
                RowLayout {
                    Layout.fillWidth: true
                    Text {
                        Layout.fillWidth: true
                        text: card.dateText
                        font: Theme.labelSmall.font
                        color: card.placeholder ? "transparent" : Theme.textAlpha
                    }
                    Button {
                        objectName: "viewWorkoutLog"
                        enabled: !card.placeholder
                        flat: true
                        text: Texts.workout.exerciseNote.viewWorkoutLog + "  ›"
                        Material.foreground: Theme.primaryAccent
                        onClicked: root.model.openWorkoutLog(card.index)
                    }
                }
            }
        }
    }
}
