import QtQuick
import QtQuick.Layouts
import QtQuick.Controls.Material
import QtQuick.Controls.Material.impl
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

    // The look of the log button of every row: one flat button of the page gives its font, height and
    // disabled colour, so the rows draw the same text without making a styled control each.
    Button {
        id: logButtonLook
        visible: false
        flat: true
        text: Texts.workout.exerciseNote.viewWorkoutLog + "  ›"
    }

    ListView {
        id: list
        objectName: "noteHistoryList"
        visible: root.model.content === "list" || root.model.content === "loading"
        anchors.fill: parent
        anchors.margins: 12
        spacing: 8
        model: root.model.notes
        // A row is a card of plain items placed by hand: a list of many notes makes it for every row in view.
        readonly property real cardRadius: KitRules.cardRadius(false, false, undefined)
        readonly property bool placeholders: root.model.content === "loading"
        delegate: Rectangle {
            id: card
            required property int index
            required property string note
            required property string dateText
            objectName: "noteHistoryItem_" + index
            width: ListView.view.width
            height: footer.y + footer.height + 12
            radius: list.cardRadius
            color: Theme.background10
            readonly property bool placeholder: list.placeholders

            Text {
                id: noteText
                x: 12
                y: 12
                width: card.width - 24
                text: card.note
                wrapMode: Text.Wrap
                font: Theme.titleMedium.font
                color: card.placeholder ? "transparent" : Theme.text
                Rectangle { anchors.fill: parent; visible: card.placeholder; radius: 4; color: Theme.background00 }
            }
            Item {
                id: footer
                x: 12
                y: noteText.y + noteText.height + 5
                width: card.width - 24
                height: Math.max(dateLabel.implicitHeight, logButton.height)
                Text {
                    id: dateLabel
                    width: footer.width - logButton.width - 5
                    anchors.verticalCenter: parent.verticalCenter
                    text: card.dateText
                    font: Theme.labelSmall.font
                    color: card.placeholder ? "transparent" : Theme.textAlpha
                }
                // A flat button drawn as its text: hover, press and keyboard focus show the toolkit's ripple,
                // made only while one of them lasts.
                Text {
                    id: logButton
                    objectName: "viewWorkoutLog"
                    readonly property bool interacting: logArea.containsMouse || logArea.pressed || logButton.activeFocus
                    anchors.right: parent.right
                    anchors.verticalCenter: parent.verticalCenter
                    height: logButtonLook.implicitHeight
                    leftPadding: logButtonLook.leftPadding
                    rightPadding: logButtonLook.rightPadding
                    horizontalAlignment: Text.AlignHCenter
                    verticalAlignment: Text.AlignVCenter
                    text: logButtonLook.text
                    font: logButtonLook.font
                    color: card.placeholder ? logButtonLook.Material.hintTextColor : Theme.primaryAccent
                    enabled: !card.placeholder
                    activeFocusOnTab: true
                    Accessible.role: Accessible.Button
                    Accessible.name: logButton.text
                    Accessible.onPressAction: root.model.openWorkoutLog(card.index)
                    Keys.onSpacePressed: root.model.openWorkoutLog(card.index)

                    // Below the text, as a button's background is.
                    Loader {
                        z: -1
                        y: logButtonLook.topInset
                        width: logButton.width
                        height: logButton.height - logButtonLook.topInset - logButtonLook.bottomInset
                        active: logButton.interacting && logButton.enabled
                        sourceComponent: Ripple {
                            clipRadius: 2
                            pressed: logArea.pressed
                            anchor: logButton
                            active: true
                            color: logButton.Material.rippleColor
                        }
                    }
                    MouseArea {
                        id: logArea
                        anchors.fill: parent
                        hoverEnabled: true
                        onClicked: root.model.openWorkoutLog(card.index)
                    }
                }
            }
        }
    }
}
