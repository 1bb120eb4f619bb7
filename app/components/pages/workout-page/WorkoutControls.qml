import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Movara.Shared
import Movara.Texts
import Movara.WorkoutPage

// The control strip along the bottom of a wide window: one panel above (the not-current card, the up-next
// preview or the finished card), then the timer group on its dark backing and the transport buttons.
ColumnLayout {
    id: root
    required property WorkoutControlsViewModel model
    /// The host's pager (anything with a currentIndex).
    required property var pageController

    /// Whether an on-screen keyboard is open; desktops without one say no.
    property bool keyboardVisible: Qt.inputMethod.visible

    visible: root.model.hasCurrentPlayer
    spacing: 0

    Binding {
        target: root.model
        property: "visiblePage"
        value: root.pageController ? Math.round(root.pageController.currentIndex) : -1
        when: root.pageController !== null
    }
    Connections {
        target: root.model
        function onPageRequested(page) { if (root.pageController) root.pageController.currentIndex = page }
    }

    Item {
        objectName: "topArea"
        // The finished card stays while its fields are typed in; the other panels give way to the keyboard.
        visible: root.model.topPanel === "finished" || (root.model.topPanel !== "" && !root.keyboardVisible)
        Layout.fillWidth: true
        Layout.maximumWidth: 600
        Layout.alignment: Qt.AlignHCenter
        implicitHeight: topLoader.item ? topLoader.item.implicitHeight : 0
        Behavior on implicitHeight { NumberAnimation { duration: 200 } }
        clip: true
        Loader {
            id: topLoader
            width: parent.width
            sourceComponent: root.model.topPanel === "disclaimer" ? disclaimerCard
                           : root.model.topPanel === "finished" ? finishedCard
                           : root.model.topPanel === "preview" ? previewCard : null
        }
    }

    RowLayout {
        objectName: "controlRow"
        visible: !root.keyboardVisible
        Layout.fillWidth: true
        Layout.leftMargin: 16
        Layout.rightMargin: 16
        Layout.topMargin: 10
        Layout.bottomMargin: 10
        spacing: 0

        Rectangle {
            color: Qt.rgba(0, 0, 0, 0.7)
            radius: 10
            implicitWidth: timerGroup.implicitWidth + 16
            implicitHeight: timerGroup.implicitHeight + 8
            RowLayout {
                id: timerGroup
                anchors.centerIn: parent
                spacing: 0
                WorkoutTimerColumn {
                    showsTempo: root.model.showsTempo
                    tempoIcons: root.model.tempoIcons
                    timerText: root.model.timerText
                    phaseLabel: root.model.phaseLabel
                }
                ColumnLayout {
                    spacing: 0
                    WorkoutHealthColumn {
                        showsHeartRate: root.model.showsHeartRate
                        heartRateText: root.model.heartRateText
                        showsCalories: root.model.showsCalories
                        caloriesText: root.model.caloriesText
                    }
                    ToolButton {
                        objectName: "timerOptions"
                        padding: 0
                        contentItem: MaterialIcon { name: "alarm_add"; size: Theme.sizes.iconMedium; color: Theme.mutedText }
                        onClicked: { root.model.openTimerOptions(); timerOptions.open() }
                    }
                }
            }
        }
        Item { Layout.fillWidth: true }
        ControlButtonRow {
            objectName: "stripButtons"
            model: root.model
            previousShown: root.model.previousShown
            previousEnabled: root.model.previousEnabled
            playSmall: root.model.playSmall
            doneEnabled: root.model.doneEnabled
            doneIcon: root.model.doneIcon
            nextEnabled: root.model.nextEnabled
        }
    }

    Component {
        id: disclaimerCard
        NotCurrentExerciseDisclaimer {
            objectName: "disclaimer"
            look: root.model.disclaimer
            onStartNowRequested: root.model.startViewedExercise()
            onBackRequested: root.model.jumpToCurrentExercise()
        }
    }
    Component {
        id: finishedCard
        FinishedWorkoutDialog {
            objectName: "finishedCard"
            model: root.model.finishedSheet
            fields: root.model.finishedFields
            durationText: root.model.durationText
            onCloseRequested: root.model.dismissFinishedPanel()
        }
    }
    Component {
        id: previewCard
        NextExercisePreview {
            objectName: "upNext"
            look: root.model.upNext
            onViewRequested: root.model.viewNextExercise()
        }
    }

    KitPopup {
        id: timerOptions
        objectName: "timerOptionsDialog"
        parent: Overlay.overlay
        modal: true
        dim: true
        x: 32
        y: parent ? (parent.height - height) / 2 : 0
        width: Math.min(parent ? parent.width - 64 : 500, 500)
        padding: 21
        background: Rectangle { radius: 20; color: Theme.background10 }
        TimerOptionsDialog {
            width: timerOptions.availableWidth
            model: root.model
        }
    }

    // The card that tells the page on view is not the exercise in play, with the way back and the way there.
    component NotCurrentExerciseDisclaimer: Rectangle {
        id: disclaimer
        /// A notCurrentDisclaimerLook.
        required property var look
        signal startNowRequested()
        signal backRequested()

        visible: disclaimer.look.shown
        implicitHeight: content.implicitHeight + 24
        color: Theme.background05
        border.color: Theme.foreground
        radius: 20

        ColumnLayout {
            id: content
            anchors.fill: parent
            anchors.margins: 12
            spacing: 4
            RowLayout {
                visible: disclaimer.look.continues
                Layout.fillWidth: true
                Text {
                    objectName: "continueText"
                    Layout.fillWidth: true
                    text: disclaimer.look.continueText
                    wrapMode: Text.Wrap
                    font: Theme.bodyMedium.font
                    color: Theme.text
                }
                ToolButton {
                    objectName: "startNow"
                    text: Texts.workout.upcomingExercise.startNow
                    onClicked: disclaimer.startNowRequested()
                }
            }
            Text {
                visible: !disclaimer.look.continues
                text: Texts.workout.upcomingExercise.exercisePreview
                font: Theme.titleMedium.font
                color: Theme.text
            }
            Text {
                objectName: "currentExerciseText"
                visible: !disclaimer.look.continues
                Layout.fillWidth: true
                horizontalAlignment: Text.AlignHCenter
                text: disclaimer.look.currentExerciseText
                font: Theme.bodyMedium.font
                color: Theme.text
            }
            KitFilledButton {
                objectName: "backToCurrent"
                visible: !disclaimer.look.continues
                Layout.fillWidth: true
                tonal: true
                text: Texts.workout.upcomingExercise.backToCurrentExercise
                onClicked: disclaimer.backRequested()
            }
            KitFilledButton {
                objectName: "skipToExercise"
                visible: !disclaimer.look.continues
                Layout.fillWidth: true
                tonal: true
                text: Texts.workout.upcomingExercise.skipToSet
                onClicked: disclaimer.startNowRequested()
            }
        }
    }
}
