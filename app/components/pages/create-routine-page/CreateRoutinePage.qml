import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Movara.Shared
import Movara.Texts
import Movara.AiAssistantPage
import Movara.CreateRoutinePage

// The routine editor: the general form and the exercise list as two tabs below 1200 pixels, side by side
// (a 400-pixel general column) from there; the hints about what a save will do; the app-bar actions.
Item {
    id: root
    required property CreateRoutinePageViewModel model
    readonly property bool wide: root.width >= 1200

    Rectangle { anchors.fill: parent; color: Theme.background00 }

    Column {
        id: bar
        anchors { left: parent.left; right: parent.right; top: parent.top }
        RowLayout {
            width: parent.width
            height: 56
            spacing: Theme.spacing.s
            ToolButton {
                objectName: "backButton"
                contentItem: MaterialIcon { name: "arrow_back"; size: Theme.sizes.iconMedium; color: Theme.text }
                onClicked: root.model.leave()
            }
            Text {
                objectName: "pageTitle"
                Layout.fillWidth: true
                text: root.model.title
                color: Theme.text
                font: Theme.titleMedium.font
                elide: Text.ElideRight
            }
            ToolButton {
                objectName: "menuButton"
                visible: root.model.showMenu
                contentItem: MaterialIcon { name: "more_vert"; size: Theme.sizes.iconMedium; color: Theme.text }
                onClicked: menu.open()
                KitMenu {
                    id: menu
                    objectName: "routineMenu"
                    y: parent.height
                    MenuItem {
                        objectName: "previewAction"
                        text: Texts.editRoutine.actions.openPreview
                        icon.name: "fullscreen"
                        onTriggered: root.model.openPreview()
                    }
                    MenuItem {
                        objectName: "saveAsNewAction"
                        text: Texts.editRoutine.actions.saveAsNew
                        onTriggered: root.model.saveAsNew()
                    }
                    MenuItem {
                        objectName: "deleteAction"
                        visible: root.model.showDelete
                        height: visible ? implicitHeight : 0
                        text: Texts.editRoutine.actions.delete_
                        Material.foreground: Theme.error
                        onTriggered: root.model.deleteRoutine()
                    }
                    MenuItem {
                        objectName: "refreshPresetsAction"
                        visible: root.model.showRefreshPresets
                        height: visible ? implicitHeight : 0
                        text: Texts.editRoutine.refreshPresetData
                        onTriggered: root.model.refreshPresets()
                    }
                }
            }
            ToolButton {
                objectName: "doneButton"
                contentItem: MaterialIcon { name: "check"; size: Theme.sizes.iconMedium; color: Theme.text }
                onClicked: root.model.save()
            }
        }
        TabBar {
            id: tabs
            objectName: "tabBar"
            visible: !root.wide
            width: parent.width
            height: visible ? implicitHeight : 0
            currentIndex: root.model.currentTab
            onCurrentIndexChanged: root.model.currentTab = currentIndex
            TabButton { objectName: "generalTab"; text: Texts.editRoutine.tabs.general }
            TabButton { objectName: "exercisesTab"; text: Texts.editRoutine.tabs.exercises }
        }
    }

    Text {
        objectName: "routineNotFound"
        anchors.centerIn: parent
        visible: root.model.routineNotFound
        text: Texts.editRoutine.routineNotFound
        color: Theme.text
        font: Theme.titleMedium.font
    }

    Item {
        id: body
        visible: !root.model.routineNotFound
        anchors { left: parent.left; right: parent.right; top: bar.bottom; bottom: parent.bottom }

        Flickable {
            id: generalTab
            objectName: "generalColumn"
            visible: root.wide || root.model.currentTab === 0
            anchors { left: parent.left; top: parent.top; bottom: parent.bottom }
            width: root.wide ? 400 : body.width
            clip: true
            contentHeight: general.implicitHeight + 2 * Theme.spacing.l + 120
            ScrollBar.vertical: ScrollBar {}
            ColumnLayout {
                id: general
                x: Theme.spacing.m
                y: Theme.spacing.l
                width: generalTab.width - 2 * Theme.spacing.m
                spacing: Theme.spacing.m
                HintCard {
                    objectName: "personalProgramHint"
                    visible: root.model.showPersonalProgramHint
                    text: Texts.editRoutine.personalProgramEditHint.message
                }
                HintCard {
                    objectName: "copyHint"
                    visible: root.model.showCopyHint
                    text: Texts.editRoutine.copyHint
                }
                MyCard {
                    objectName: "notSignedInWarning"
                    visible: root.model.showNotSignedInWarning
                    Layout.fillWidth: true
                    implicitHeight: warning.implicitHeight + 2 * Theme.spacing.m
                    color: Theme.foreground
                    ColumnLayout {
                        id: warning
                        x: Theme.spacing.m
                        y: Theme.spacing.m
                        width: parent.width - 2 * Theme.spacing.m
                        Text {
                            Layout.fillWidth: true
                            text: Texts.editRoutine.notSignedInWarning.message
                            wrapMode: Text.Wrap
                            color: Theme.text
                            font: Theme.bodyMedium.font
                        }
                        Button {
                            objectName: "signInButton"
                            Layout.alignment: Qt.AlignRight
                            flat: true
                            text: Texts.editRoutine.notSignedInWarning.action
                            Material.foreground: Theme.primaryAccent
                            onClicked: root.model.signIn()
                        }
                    }
                }
                CreateRoutineGeneralForm {
                    objectName: "generalForm"
                    Layout.fillWidth: true
                    model: root.model.form
                }
            }
            SkeletonCover {
                anchors.fill: parent
                active: root.model.isLoading
                visible: root.model.isLoading
            }
        }

        Rectangle {
            objectName: "columnDivider"
            visible: root.wide
            anchors { left: generalTab.right; top: parent.top; bottom: parent.bottom }
            width: 1
            color: Theme.foreground
        }

        Item {
            id: exerciseTab
            objectName: "exerciseTab"
            visible: root.wide || root.model.currentTab === 1
            anchors { right: parent.right; top: parent.top; bottom: parent.bottom }
            width: root.wide ? body.width - 401 : body.width

            Text {
                objectName: "exercisesLoading"
                anchors.centerIn: parent
                visible: root.model.exerciseList === null
                text: Texts.app.general.loading
                color: Theme.text
                font: Theme.bodyMedium.font
            }
            Loader {
                id: exerciseForm
                anchors.fill: parent
                active: root.model.exerciseList !== null
                sourceComponent: CreateRoutineExerciseForm {
                    objectName: "exerciseForm"
                    model: root.model.exerciseList
                    // Beside the general column the list is narrower than the window; the library joins it
                    // whenever the page is wide.
                    wide: root.wide
                    libraryPanel: root.model.libraryPanel !== null ? libraryPanelView : null
                }
            }
            Component {
                id: libraryPanelView
                ExerciseLibraryPanel { model: root.model.libraryPanel }
            }
            AddExercisePopupButton {
                objectName: "addExercise"
                visible: root.model.exerciseList !== null
                anchors { right: parent.right; bottom: parent.bottom; margins: Theme.spacing.l }
                // Over the list, not over the library beside it, and beside the assistant's button, which
                // floats at the same corner.
                anchors.rightMargin: Theme.spacing.l + (exerciseForm.item ? exerciseForm.item.panelWidth : 0)
                                     + (assistant.visible ? 56 + Theme.spacing.m : 0)
                model: root.model.addMenu
            }
        }
    }

    FloatingAIAssistantButton {
        id: assistant
        objectName: "assistantButton"
        anchors.fill: parent
        allowed: root.model.showAssistant && !root.model.routineNotFound
        instanceId: "routine-assistant"
        page: root.model.assistantPageContext
        bottomOffset: 50
    }
}
