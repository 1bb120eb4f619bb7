import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Movara.Shared
import Movara.Texts
import Movara.WorkoutPage

// The coin game: the ball follows the measured distance along a scrolling wave while a set runs.
TavikConnectionStates {
    id: root

    TavikCoinGameItem {
        id: game
        objectName: "coinGame"
        anchors.fill: parent
        source: root.model
        textColor: Theme.text
        foreground: Theme.foreground
        onSettingsSaved: (refused) => { if (!refused) settingsDialog.close() }
    }
    FrameAnimation {
        running: root.visible && root.model.connection === "connected"
        onTriggered: game.frame(elapsedTime)
    }

    Rectangle {
        objectName: "coinGameScore"
        anchors.top: parent.top
        anchors.right: parent.right
        anchors.margins: 16
        implicitWidth: scoreRow.implicitWidth + 32
        implicitHeight: scoreRow.implicitHeight + 16
        color: Theme.foreground
        radius: 12
        border.width: 2
        border.color: "#FFC107"
        Row {
            id: scoreRow
            anchors.centerIn: parent
            spacing: 8
            MaterialIcon { name: "star"; size: 24; color: "#FFC107" }
            Text {
                objectName: "coinGameScoreText"
                text: game.score
                font.pixelSize: 24
                font.weight: Font.Bold
                color: Theme.text
            }
        }
    }
    RoundButton {
        objectName: "coinGameSettings"
        anchors.top: parent.top
        anchors.left: parent.left
        anchors.margins: 16
        radius: 12
        Material.background: Theme.foreground
        contentItem: MaterialIcon { name: "settings"; size: 24; color: Theme.text }
        ToolTip.visible: hovered
        ToolTip.text: Texts.app.navigation.settings
        onClicked: settingsDialog.open()
    }
    Rectangle {
        objectName: "coinGameStart"
        anchors.centerIn: parent
        visible: !root.model.isExercising
        implicitWidth: startColumn.implicitWidth + 64
        implicitHeight: startColumn.implicitHeight + 32
        color: Qt.rgba(Theme.foreground.r, Theme.foreground.g, Theme.foreground.b, 0.9)
        radius: 16
        border.width: 2
        border.color: Qt.rgba(1, 0.757, 0.027, 0.5)
        Column {
            id: startColumn
            anchors.centerIn: parent
            spacing: 8
            MaterialIcon { anchors.horizontalCenter: parent.horizontalCenter; name: "play_arrow"; size: 48; color: "#FFC107" }
            Text {
                text: Texts.workout.tavik.startExercisingToPlay
                font.pixelSize: 18
                font.weight: Font.Bold
                color: Theme.text
            }
        }
    }

    KitPageDialog {
        id: settingsDialog
        objectName: "coinGameSettingsDialog"
        title: Texts.workout.tavik.gameSettings.title
        // The kit's surface: the style's own is lifted by a shadow layer that the software scene graph leaves
        // out, body and all, so the game showed through the fields.
        property string message
        onAboutToShow: {
            maxDistanceField.text = game.maxDistanceText
            waveSpeedField.text = game.waveSpeedText
            settingsDialog.message = ""
        }
        ColumnLayout {
            spacing: 16
            TextField {
                id: maxDistanceField
                objectName: "coinGameMaxDistance"
                Layout.preferredWidth: 280
                placeholderText: Texts.workout.tavik.gameSettings.maxDistanceHint
                inputMethodHints: Qt.ImhFormattedNumbersOnly
                Label { anchors.bottom: parent.top; text: Texts.workout.tavik.gameSettings.maxDistance; font: Theme.labelSmall.font }
            }
            TextField {
                id: waveSpeedField
                objectName: "coinGameWaveSpeed"
                Layout.preferredWidth: 280
                Layout.topMargin: 8
                placeholderText: Texts.workout.tavik.gameSettings.waveSpeedHint
                inputMethodHints: Qt.ImhFormattedNumbersOnly
                Label { anchors.bottom: parent.top; text: Texts.workout.tavik.gameSettings.waveSpeed; font: Theme.labelSmall.font }
            }
            Text {
                objectName: "coinGameSettingsMessage"
                visible: settingsDialog.message.length > 0
                text: settingsDialog.message
                color: Theme.error
                font: Theme.bodySmall.font
            }
        }
        footer: DialogButtonBox {
            Button {
                objectName: "coinGameCancel"
                flat: true
                text: Texts.app.general.cancel
                onClicked: settingsDialog.close()
            }
            Button {
                objectName: "coinGameApply"
                flat: true
                text: Texts.app.general.apply
                onClicked: settingsDialog.message = game.applySettings(maxDistanceField.text, waveSpeedField.text)
            }
        }
    }
}
