import QtQuick
import QtQuick.Layouts
import QtQuick.Controls.Material
import QtQuick.Templates as T
import Movara.Shared
import Movara.Texts
import Movara.WorkoutFinishPage

// The body of the phase and program completion dialogs: the badge, the texts, the next phase's card and
// the two buttons, the only way out; a confetti burst goes up over the window when it opens.
ColumnLayout {
    id: root
    required property CompletionDialogViewModel model

    // The dialog around it takes this width.
    readonly property real dialogWidth: 400

    objectName: "completionDialog"
    spacing: Theme.spacing.m
    width: root.dialogWidth

    Rectangle {
        objectName: "completionBadge"
        Layout.alignment: Qt.AlignHCenter
        Layout.topMargin: Theme.spacing.l
        width: 84
        height: 84
        radius: 42
        gradient: Gradient {
            orientation: Gradient.Horizontal
            GradientStop { position: 0; color: Theme.primaryAccent }
            GradientStop { position: 1; color: Qt.darker(Theme.primaryAccent, 1.33) }
        }
        border.width: 4
        border.color: Qt.rgba(Theme.primaryAccent.r, Theme.primaryAccent.g, Theme.primaryAccent.b, 0.3)
        MaterialIcon {
            anchors.centerIn: parent
            name: root.model.isProgram ? "auto_awesome" : "emoji_events"
            size: 42
            color: "white"
        }
    }
    Text {
        objectName: "completionTitle"
        Layout.fillWidth: true
        horizontalAlignment: Text.AlignHCenter
        text: root.model.title
        font: Theme.labelLarge.font
        color: Theme.primaryAccent
    }
    Text {
        objectName: "completionHeadline"
        Layout.fillWidth: true
        horizontalAlignment: Text.AlignHCenter
        text: root.model.headline
        font: Theme.titleLarge.font
        color: Theme.text
        wrapMode: Text.Wrap
    }
    Text {
        objectName: "completionProgramName"
        visible: root.model.programName.length > 0
        Layout.fillWidth: true
        horizontalAlignment: Text.AlignHCenter
        text: root.model.programName
        font: Theme.bodyMedium.font
        color: Theme.textAlpha
        wrapMode: Text.Wrap
    }
    Text {
        objectName: "completionMessage"
        visible: root.model.message.length > 0
        Layout.fillWidth: true
        horizontalAlignment: Text.AlignHCenter
        text: root.model.message
        font: Theme.bodyMedium.font
        color: Theme.text
        wrapMode: Text.Wrap
    }
    Rectangle {
        objectName: "completionNextPhase"
        visible: root.model.hasNextPhase
        Layout.fillWidth: true
        implicitHeight: nextColumn.implicitHeight + 2 * Theme.spacing.m
        radius: 12
        color: Qt.rgba(Theme.primaryAccent.r, Theme.primaryAccent.g, Theme.primaryAccent.b, 0.12)
        ColumnLayout {
            id: nextColumn
            anchors.fill: parent
            anchors.margins: Theme.spacing.m
            spacing: 4
            Row {
                spacing: 6
                MaterialIcon { name: "flag"; size: 16; color: Theme.primaryAccent }
                Text { text: root.model.upNextLabel; font: Theme.labelMedium.font; color: Theme.primaryAccent }
            }
            Text {
                objectName: "completionNextTitle"
                Layout.fillWidth: true
                text: root.model.nextPhaseTitle
                font: Theme.titleMedium.font
                color: Theme.text
                wrapMode: Text.Wrap
            }
            Text {
                objectName: "completionNextSubtitle"
                visible: text.length > 0
                Layout.fillWidth: true
                text: root.model.nextPhaseSubtitle
                font: Theme.bodySmall.font
                color: Theme.textAlpha
                wrapMode: Text.Wrap
            }
        }
    }
    RowLayout {
        Layout.fillWidth: true
        Layout.topMargin: Theme.spacing.s
        Item { Layout.fillWidth: true }
        Button {
            objectName: "completionViewProgram"
            flat: true
            enabled: !root.model.busy
            text: Texts.workout.doneDialog.viewProgram
            font: Theme.labelLarge.font
            Material.foreground: Theme.primaryAccent
            onClicked: root.model.viewProgram()
        }
        KitFilledButton {
            objectName: "completionConfirm"
            enabled: !root.model.busy
            text: Texts.app.general.confirm
            onClicked: root.model.confirm()
        }
    }

    CompletionConfetti {
        parent: T.Overlay.overlay
        anchors.fill: parent
        colors: root.model.confettiColors
    }
}
