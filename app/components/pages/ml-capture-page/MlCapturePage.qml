import QtQuick
import QtQuick.Controls.Material
import QtQuick.Templates as T
import Movara.Shared
import Movara.Texts
import Movara.MlCapturePage

// The developer screen that records one take on several devices: the lobby (camera state, create, live
// sessions) or the joined session's screen, the create, join and edit sheets and the retake question.
Rectangle {
    id: root
    required property MlCapturePageViewModel model
    objectName: "mlCapturePage"
    Material.theme: root.model.hasSession || Theme.dark ? Material.Dark : Material.Light
    color: root.model.hasSession ? "black" : Theme.background00

    readonly property color barForeground: root.model.hasSession ? "white" : Theme.appBarForeground

    SnackbarHost { id: snackbars }
    Connections {
        target: root.model
        function onSnack(text) { snackbars.showMessage(text) }
        function onChanged() { root.model.retakeAsked ? retakeDialog.open() : retakeDialog.close() }
    }

    ToolBar {
        id: bar
        anchors { left: parent.left; right: parent.right; top: parent.top }
        Material.background: root.model.hasSession ? "black" : Theme.appBarBackground
        Material.foreground: root.barForeground
        Row {
            anchors { left: parent.left; verticalCenter: parent.verticalCenter }
            spacing: Theme.spacing.s
            ToolButton {
                objectName: "captureBack"
                contentItem: MaterialIcon { name: "arrow_back"; color: root.barForeground }
                onClicked: root.StackView.view.router.back()
            }
            Text {
                objectName: "captureTitle"
                anchors.verticalCenter: parent.verticalCenter
                text: root.model.title
                font: Theme.appBarTitle.font
                color: root.barForeground
            }
        }
    }

    Flickable {
        id: lobby
        objectName: "mlCaptureLobby"
        visible: !root.model.hasSession
        anchors { left: parent.left; right: parent.right; top: bar.bottom; bottom: parent.bottom }
        contentHeight: lobbyColumn.implicitHeight + 2 * Theme.spacing.l
        clip: true
        Column {
            id: lobbyColumn
            x: Theme.spacing.l
            y: Theme.spacing.l
            width: lobby.width - 2 * Theme.spacing.l
            spacing: Theme.spacing.m
            Rectangle {
                objectName: "cameraErrorBox"
                visible: root.model.cameraError !== ""
                width: parent.width
                height: errorText.implicitHeight + 2 * Theme.spacing.m
                radius: 8
                color: "transparent"
                border.color: "#F44336"
                Text {
                    id: errorText
                    objectName: "cameraErrorText"
                    anchors { fill: parent; margins: Theme.spacing.m }
                    wrapMode: Text.Wrap
                    text: root.model.cameraError
                    font: Theme.bodyMedium.font
                    color: "#F44336"
                }
            }
            MlCaptureFilledButton {
                objectName: "createSessionButton"
                width: parent.width
                pixelSize: 16
                iconName: "fiber_manual_record"
                enabled: root.model.cameraReady
                text: root.model.createButtonText
                onClicked: root.model.openCreateSheet()
            }
            Text {
                text: Texts.devTools.mlCapture.liveSessions
                font: Theme.titleMedium.font
                color: Theme.text
            }
            MlCaptureSessionList {
                objectName: "sessionList"
                width: parent.width
                model: root.model
            }
        }
    }

    MlCaptureRecordingView {
        objectName: "recordingView"
        visible: root.model.hasSession
        anchors { left: parent.left; right: parent.right; top: bar.bottom; bottom: parent.bottom }
        model: root.model
    }

    MlCaptureSheet {
        id: createSheet
        objectName: "createSheet"
        title: Texts.devTools.mlCapture.createTitle
        shown: root.model.sheet === MlCapturePageViewModel.Create
        onDismissed: root.model.closeSheet()
        onAboutToShow: {
            createExercise.text = ""
            createName.text = ""
            createLabel.text = "main"
            createAngle.currentIndex = root.model.sheetForm.angleIndex
            createNegative.checked = false
        }
        MlCaptureField { id: createExercise; objectName: "createExercise"; width: parent.width; label: "Exercise ID (Preset.id)"; hint: "e.g. pull-up-weighted" }
        MlCaptureField { id: createName; objectName: "createName"; width: parent.width; label: "Session name (optional)" }
        MlCaptureField { id: createLabel; objectName: "createLabel"; width: parent.width; label: "This device label" }
        MlCaptureAngleDropdown { id: createAngle; width: parent.width; options: root.model.angleOptions }
        CheckBox { id: createNegative; objectName: "createNegative"; text: "Negative (eccentric variant)" }
        MlCaptureFilledButton {
            objectName: "createSubmit"
            width: parent.width
            pixelSize: 16
            text: Texts.devTools.mlCapture.createAndJoin
            onClicked: root.model.submitCreate(createExercise.text, createName.text, createLabel.text,
                                               createAngle.currentIndex, createNegative.checked)
        }
    }

    MlCaptureSheet {
        id: joinSheet
        objectName: "joinSheet"
        title: root.model.sheetForm.title || ""
        shown: root.model.sheet === MlCapturePageViewModel.Join
        onDismissed: root.model.closeSheet()
        onAboutToShow: {
            joinLabel.text = root.model.sheetForm.deviceLabel
            joinAngle.currentIndex = root.model.sheetForm.angleIndex
        }
        Text {
            text: root.model.sheetForm.subtitle || ""
            font: Theme.bodySmall.font
            color: "#9E9E9E"
        }
        MlCaptureField { id: joinLabel; objectName: "joinLabel"; width: parent.width; label: "This device label"; hint: "e.g. side cam, overhead" }
        MlCaptureAngleDropdown { id: joinAngle; width: parent.width; options: root.model.angleOptions }
        MlCaptureFilledButton {
            objectName: "joinSubmit"
            width: parent.width
            pixelSize: 16
            text: Texts.devTools.mlCapture.joinAsSecondary
            onClicked: root.model.submitJoin(joinLabel.text, joinAngle.currentIndex)
        }
    }

    MlCaptureSheet {
        id: editSheet
        objectName: "editSheet"
        title: Texts.devTools.mlCapture.editTitle
        shown: root.model.sheet === MlCapturePageViewModel.Edit
        onDismissed: root.model.closeSheet()
        readonly property bool main: root.model.sheetForm.isMain || false
        onAboutToShow: {
            editExercise.text = root.model.sheetForm.exerciseId
            editName.text = root.model.sheetForm.name
            editNegative.checked = root.model.sheetForm.negative
            editLabel.text = root.model.sheetForm.deviceLabel
            editAngle.currentIndex = root.model.sheetForm.angleIndex
        }
        Text { visible: editSheet.main; text: Texts.devTools.mlCapture.sessionMainOnly; font: Theme.labelLarge.font; color: "#9E9E9E" }
        MlCaptureField { id: editExercise; objectName: "editExercise"; visible: editSheet.main; width: parent.width; label: "Exercise ID (Preset.id)" }
        MlCaptureField { id: editName; objectName: "editName"; visible: editSheet.main; width: parent.width; label: "Session name (optional)" }
        CheckBox { id: editNegative; objectName: "editNegative"; visible: editSheet.main; text: "Negative (eccentric variant)" }
        Rectangle {
            objectName: "editReadOnly"
            visible: !editSheet.main
            width: parent.width
            height: readOnlyLines.implicitHeight + 2 * Theme.spacing.s
            radius: 8
            color: Theme.background05
            Column {
                id: readOnlyLines
                anchors { fill: parent; margins: Theme.spacing.s }
                Repeater {
                    model: root.model.sheetForm.readOnlyLines || []
                    Text {
                        required property string modelData
                        text: modelData
                        font: Theme.bodySmall.font
                        color: "#9E9E9E"
                    }
                }
            }
        }
        Text { text: Texts.devTools.mlCapture.thisDevice; font: Theme.labelLarge.font; color: "#9E9E9E" }
        MlCaptureField { id: editLabel; objectName: "editLabel"; width: parent.width; label: "Device label" }
        MlCaptureAngleDropdown { id: editAngle; width: parent.width; options: root.model.angleOptions }
        MlCaptureFilledButton {
            objectName: "editSubmit"
            width: parent.width
            pixelSize: 16
            text: Texts.devTools.mlCapture.save
            onClicked: root.model.submitEdit(editExercise.text, editName.text, editLabel.text,
                                             editAngle.currentIndex, editNegative.checked)
        }
    }

    KitPageDialog {
        id: retakeDialog
        objectName: "retakeDialog"
        width: Math.min(420, root.width - 2 * Theme.spacing.xl)
        title: Texts.devTools.mlCapture.retakeTitle
        Material.theme: Theme.dark ? Material.Dark : Material.Light
        onClosed: root.model.answerRetake(false)
        header: Text {
            objectName: "retakeTitle"
            text: retakeDialog.title
            font: Theme.titleLarge.font
            color: Theme.titleLarge.color
            leftPadding: Theme.spacing.xl
            topPadding: Theme.spacing.xl
        }
        contentItem: DialogMessageBody {
            message: Texts.devTools.mlCapture.retakeMessage
        }
        footer: Item {
            implicitHeight: answers.implicitHeight
            Row {
                id: answers
                anchors.right: parent.right
                spacing: Theme.spacing.s
                padding: Theme.spacing.l
                MlCaptureFilledButton {
                    objectName: "retakeDiscard"
                    text: Texts.devTools.mlCapture.discardAndRetake
                    pixelSize: 14
                    fill: "#FFC107"
                    onClicked: root.model.answerRetake(true)
                }
            }
            Button {
                objectName: "retakeKeep"
                anchors { right: answers.left; verticalCenter: answers.verticalCenter }
                text: Texts.devTools.mlCapture.keepRecording
                flat: true
                Material.foreground: Theme.text
                onClicked: root.model.answerRetake(false)
            }
        }
    }

    SnackbarLayer { host: snackbars }
}
