import QtQuick
import QtQuick.Controls.Material
import QtQuick.Controls.Material.impl
import QtQuick.Templates as T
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

    function back() { root.StackView.view.router.pop() }

    // The bar is made of plain items, the back arrow an icon with its own hover circle: a tool bar's layer
    // and layout and a tool button's ripple and states cost more than the rest of the bar, on a page that
    // opens over a long list.
    header: Rectangle {
        implicitHeight: 48
        color: Theme.appBarBackground
        Rectangle {
            id: backButton
            objectName: "back"
            width: 48
            height: 48
            radius: 24
            color: backTap.pressed ? Qt.alpha(Theme.appBarForeground, 0.2)
                                   : backHover.hovered || backButton.activeFocus ? Qt.alpha(Theme.appBarForeground, 0.12)
                                                                           : "transparent"
            activeFocusOnTab: true
            Accessible.role: Accessible.Button
            Accessible.onPressAction: root.back()
            Keys.onSpacePressed: root.back()
            MaterialIcon { anchors.centerIn: parent; name: "arrow_back"; color: Theme.appBarForeground }
            HoverHandler { id: backHover; cursorShape: Qt.PointingHandCursor }
            TapHandler { id: backTap; onTapped: root.back() }
        }
        Text {
            x: backButton.width + 5
            width: parent.width - x
            anchors.verticalCenter: parent.verticalCenter
            text: root.title
            font: Theme.titleMedium.font
            color: Theme.appBarForeground
            elide: Text.ElideRight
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

    // The look of the log button of every row: the rows draw a flat button's text without making a styled
    // control each. An unstyled button gives the font the theme sets for buttons, and the measures the style
    // gives a flat button are set on it; a styled button made only to be read made its background, ripple
    // and label as well.
    T.Button {
        id: logButtonLook
        visible: false
        text: Texts.workout.exerciseNote.viewWorkoutLog + "  ›"
        topInset: 6
        bottomInset: 6
        padding: 12
        horizontalPadding: padding - 4
        implicitHeight: Material.buttonHeight + topInset + bottomInset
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
            height: card.footerY + card.footerHeight + 12
            radius: list.cardRadius
            color: Theme.background10
            readonly property bool placeholder: list.placeholders
            // The footer's line: the date and the log button centred on it.
            readonly property real footerY: noteText.y + noteText.height + 5
            readonly property real footerHeight: Math.max(dateLabel.implicitHeight, logButton.height)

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
            Text {
                id: dateLabel
                x: 12
                y: card.footerY + (card.footerHeight - dateLabel.height) / 2
                width: card.width - 24 - logButton.width - 5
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
                x: card.width - 12 - logButton.width
                y: card.footerY + (card.footerHeight - logButton.height) / 2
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
