import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Qt5Compat.GraphicalEffects
import Movara.Shared
import Movara.Texts
import Movara.WorkoutPage

// The control panel that floats over the bottom of the exercise pages: the timer and health columns, the
// timer-options button and the transport buttons, with one panel above them (the not-current disclaimer,
// the finished sheet or the up-next preview). Place it as a child of the host's stack.
Item {
    id: root
    required property WorkoutControlsFloatingViewModel model
    /// The host's pager (anything with a currentIndex), or null: without one no page is tracked.
    property var pageController: null
    property bool showTopPanel: true
    property bool blurBackground: true
    /// What lies behind the panel, blurred under it where shader effects run.
    property Item blurSource: null
    /// How far up from the bottom of its host the panel reaches while it shows.
    readonly property real coveredHeight: root.visible ? root.height + root.anchors.bottomMargin : 0

    anchors.left: parent ? parent.left : undefined
    anchors.right: parent ? parent.right : undefined
    anchors.bottom: parent ? parent.bottom : undefined
    anchors.leftMargin: 8
    anchors.rightMargin: 8
    anchors.bottomMargin: 16
    implicitHeight: card.implicitHeight
    visible: root.model.hasCurrentPlayer && !Qt.inputMethod.visible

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

    /// Whether the panel draws a blurred copy of what lies behind it; the software renderer runs no shaders.
    readonly property bool blurs: root.blurBackground && root.blurSource !== null
                                  && GraphicsInfo.api !== GraphicsInfo.Software
                                  && GraphicsInfo.api !== GraphicsInfo.Unknown

    // The part of the source under the panel. mapToItem is a call, not a binding on where the panel sits: the
    // geometry it depends on is named here, or the rect would keep the place the panel had before it was laid
    // out (above the source, where there is nothing to blur).
    ShaderEffectSource {
        id: behind
        objectName: "panelBackdrop"
        visible: false
        sourceItem: root.blurs ? root.blurSource : null
        live: true
        // Drawn and blurred at half the panel's size: a blur reaching 20 pixels keeps nothing finer, so the panel
        // shows the same pixels (within two levels of 255) for a quarter of the pixels drawn and a shader of half
        // the samples, which a rasterising GL driver otherwise compiles for a long moment on the first frame.
        textureSize: Qt.size(Math.max(1, Math.ceil(root.width / 2)), Math.max(1, Math.ceil(root.height / 2)))
        sourceRect: {
            const source = root.blurSource
            if (!source || !root.parent || root.width <= 0 || root.height <= 0)
                return Qt.rect(0, 0, 0, 0)
            void [root.x, root.y, root.parent.x, root.parent.y, root.parent.width, root.parent.height,
                  source.x, source.y, source.width, source.height]
            return root.mapToItem(source, 0, 0, root.width, root.height)
        }
    }
    GaussianBlur {
        id: blur
        objectName: "panelBackdropBlur"
        width: behind.textureSize.width
        height: behind.textureSize.height
        visible: false
        source: behind
        radius: 10
        samples: 21
        deviation: 5
    }
    // The blur, cut to the card's rounded shape.
    OpacityMask {
        objectName: "panelBlur"
        anchors.fill: card
        visible: root.blurs
        source: blur
        maskSource: Rectangle {
            width: card.width
            height: card.height
            radius: card.radius
            visible: false
        }
    }

    Rectangle {
        id: card
        objectName: "panelCard"
        width: parent.width
        implicitHeight: column.implicitHeight
        height: implicitHeight
        radius: 20
        // Translucent over the blur, or where the panel is asked to show what is behind it as it is; without
        // shader effects a translucent card would let the rows beneath read through it crisply.
        color: Qt.rgba(Theme.background00.r, Theme.background00.g, Theme.background00.b,
                       root.blurs || !root.blurBackground ? 180 / 255 : 1)

        ColumnLayout {
            id: column
            width: parent.width
            spacing: 0

            Item {
                objectName: "topPanel"
                visible: root.showTopPanel && root.model.topPanel !== ""
                Layout.fillWidth: true
                Layout.maximumWidth: 600
                Layout.alignment: Qt.AlignHCenter
                Layout.topMargin: 8
                implicitHeight: topLoader.item ? topLoader.item.implicitHeight : 0
                Behavior on implicitHeight { NumberAnimation { duration: 200 } }
                clip: true
                Loader {
                    id: topLoader
                    width: parent.width
                    sourceComponent: root.model.topPanel === "disclaimer" ? disclaimerPanel
                                   : root.model.topPanel === "finished" ? finishedPanel
                                   : root.model.topPanel === "preview" ? previewPanel : null
                }
            }

            RowLayout {
                Layout.fillWidth: true
                Layout.leftMargin: 8
                Layout.rightMargin: 8
                Layout.topMargin: 10
                Layout.bottomMargin: 10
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
                Item { Layout.fillWidth: true }
                Row {
                    objectName: "barButtons"
                    spacing: 0
                    NextSetButton {
                        objectName: "nextSet"
                        visible: root.model.nextShown
                        enabled: root.model.nextEnabled
                        onClicked: root.model.nextSet()
                    }
                    Item { width: 4; height: 1 }
                    PlayButton {
                        objectName: "playSmall"
                        visible: root.model.playSmall && root.model.playShown
                        model: root.model
                        small: true
                    }
                    Item { visible: root.model.playSmall && root.model.playShown; width: 16; height: 1 }
                    PlayButton {
                        objectName: "play"
                        model: root.model
                        visible: !root.model.playSmall
                    }
                    RoundButton {
                        objectName: "done"
                        visible: root.model.doneShown
                        enabled: root.model.doneEnabled
                        width: 50
                        height: 50
                        padding: 0
                        anchors.verticalCenter: parent.verticalCenter
                        background: Rectangle {
                            radius: width / 2
                            color: Theme.primaryAccent
                            opacity: parent.enabled ? 1 : 0.4
                        }
                        contentItem: MaterialIcon {
                            name: root.model.doneIcon
                            size: 28
                            color: Theme.colorForBackground(Theme.primaryAccent)
                        }
                        onClicked: root.model.done()
                    }
                }
            }
        }
    }

    Component {
        id: disclaimerPanel
        NextExercisePreviewCompact.NotCurrentExerciseDisclaimer {
            objectName: "disclaimer"
            look: root.model.disclaimer
            onStartNowRequested: root.model.startViewedExercise()
            onBackRequested: root.model.jumpToCurrentExercise()
        }
    }
    Component {
        id: finishedPanel
        FinishedWorkoutBottomSheet {
            objectName: "finishedSheet"
            model: root.model.finishedSheet
            onCloseRequested: root.model.dismissFinishedPanel()
        }
    }
    Component {
        id: previewPanel
        NextExercisePreviewCompact {
            objectName: "upNext"
            look: root.model.upNext
            onViewRequested: root.model.viewNextExercise()
        }
    }

    TimerOptionsDialog {
        id: timerOptions
        objectName: "timerOptionsDialog"
        model: root.model
    }

    // Play and pause: a pause symbol while the workout plays; on a filled circle, or bare in its small form.
    component PlayButton: RoundButton {
        id: play
        required property WorkoutControlsFloatingViewModel model
        property bool small: false
        enabled: play.model.playEnabled
        width: play.small ? 30 : 50
        height: play.small ? 30 : 50
        padding: 0
        anchors.verticalCenter: parent ? parent.verticalCenter : undefined
        background: Rectangle {
            radius: width / 2
            color: play.small ? "transparent" : Theme.primaryAccent
            opacity: play.enabled ? 1 : 0.4
        }
        contentItem: MaterialIcon {
            name: play.model.isPlaying ? "pause" : "play_arrow"
            size: play.small ? 30 : 32
            color: play.small ? Theme.text : Theme.colorForBackground(Theme.primaryAccent)
        }
        onClicked: play.model.playPause()
    }
    component NextSetButton: ToolButton {
        padding: 0
        width: 40
        height: 40
        anchors.verticalCenter: parent ? parent.verticalCenter : undefined
        contentItem: MaterialIcon { name: "skip_next"; size: 25; color: Theme.mutedText; opacity: parent.enabled ? 1 : 0.4 }
    }

    // The large timer, the full button row, ±15 s and the timer switches, for the player and phase the
    // panel had when the dialog opened.
    component TimerOptionsDialog: KitPopup {
        id: dialog
        required property WorkoutControlsFloatingViewModel model
        parent: Overlay.overlay
        modal: true
        dim: true
        x: 32
        y: parent ? (parent.height - height) / 2 : 0
        width: Math.min(parent ? parent.width - 64 : 500, 500)
        padding: 21
        background: Rectangle { radius: 20; color: Theme.background10 }

        ColumnLayout {
            width: dialog.availableWidth
            spacing: 0

            Item {
                Layout.fillWidth: true
                implicitHeight: dialog.model.dialogShowsTempo ? dialogTempo.implicitHeight : dialogTime.implicitHeight
                ExerciseStateView {
                    id: dialogTempo
                    anchors.centerIn: parent
                    visible: dialog.model.dialogShowsTempo
                    icons: dialog.model.dialogTempoIcons
                    iconSize: 50
                }
                Text {
                    id: dialogTime
                    objectName: "dialogTimerText"
                    anchors.centerIn: parent
                    visible: !dialog.model.dialogShowsTempo
                    text: dialog.model.timerText
                    font.pixelSize: 52
                    font.weight: Font.Bold
                    color: Theme.text
                }
            }
            Item { implicitHeight: 32 }
            Row {
                Layout.alignment: Qt.AlignHCenter
                spacing: 0
                ToolButton {
                    objectName: "previousSet"
                    enabled: dialog.model.dialogPreviousEnabled
                    anchors.verticalCenter: parent.verticalCenter
                    contentItem: MaterialIcon { name: "skip_previous"; size: 25; color: Theme.mutedText; opacity: parent.enabled ? 1 : 0.4 }
                    onClicked: dialog.model.previousSet()
                }
                Item { width: 4; height: 1 }
                PlayButton { objectName: "dialogPlay"; model: dialog.model }
                Item { width: 4; height: 1 }
                NextSetButton {
                    objectName: "dialogNextSet"
                    enabled: dialog.model.dialogNextEnabled
                    onClicked: dialog.model.nextSet()
                }
            }
            Item { implicitHeight: 16 }
            RowLayout {
                Layout.fillWidth: true
                KitFilledButton {
                    objectName: "minusFifteen"
                    Layout.alignment: Qt.AlignHCenter
                    tonal: true
                    iconName: "remove"
                    text: dialog.model.fifteenSecondsText
                    enabled: dialog.model.adjustEnabled
                    onClicked: dialog.model.takeFifteenSeconds()
                }
                KitFilledButton {
                    objectName: "plusFifteen"
                    Layout.alignment: Qt.AlignHCenter
                    tonal: true
                    iconName: "add"
                    text: dialog.model.fifteenSecondsText
                    enabled: dialog.model.adjustEnabled
                    onClicked: dialog.model.addFifteenSeconds()
                }
            }
            Item { implicitHeight: 16 }
            Text {
                Layout.leftMargin: 16
                text: Texts.workout.settings.timers
                font: Theme.labelSmall.font
                color: Theme.labelSmall.color
            }
            TimerSwitch {
                objectName: "autoAdvanceSwitch"
                text: Texts.workout.settings.autoAdvanceAfterRest.title
                checked: dialog.model.autoAdvanceAfterRest
                onToggled: dialog.model.autoAdvanceAfterRest = checked
            }
            TimerSwitch {
                objectName: "autoStartRestSwitch"
                text: Texts.workout.settings.autoStartRestTimer.title
                checked: dialog.model.autoStartRestTimer
                onToggled: dialog.model.autoStartRestTimer = checked
            }
            TimerSwitch {
                objectName: "getReadySwitch"
                text: Texts.workout.settings.playGetReadyCountdown.title
                checked: dialog.model.playGetReady
                onToggled: dialog.model.playGetReady = checked
            }
        }
    }
    component TimerSwitch: KitSwitchDelegate {
        Layout.fillWidth: true
        padding: 0
        font: Theme.titleSmall.font
    }
}
