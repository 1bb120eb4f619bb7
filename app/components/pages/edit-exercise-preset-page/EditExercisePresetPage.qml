import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Movara.Shared
import Movara.Texts
import Movara.EditBaseExercise
import Movara.EditPresetPage
import Movara.AiAssistantPage

// The preset editor: name, preview and availability, the behaviour flags, the exercise information and the
// progressions; two columns from 1200 pixels on, one below.
Item {
    id: root
    required property EditExercisePresetPageViewModel model
    readonly property bool wide: root.width >= 1200

    RowLayout {
        id: bar
        anchors { left: parent.left; right: parent.right; top: parent.top }
        height: 56
        spacing: Theme.spacing.s
        ToolButton {
            objectName: "backButton"
            contentItem: MaterialIcon { name: "arrow_back"; size: Theme.sizes.iconMedium; color: Theme.text }
            onClicked: root.model.leave()
        }
        Text {
            Layout.fillWidth: true
            text: Texts.app.editExercisePreset.title
            color: Theme.text
            font: Theme.titleMedium.font
            elide: Text.ElideRight
        }
        MyChip {
            objectName: "provisionalChip"
            visible: root.model.isProvisional
            title: Texts.app.editExercisePreset.provisional
        }
        ToolButton {
            objectName: "menuButton"
            contentItem: MaterialIcon { name: "more_vert"; size: Theme.sizes.iconMedium; color: Theme.text }
            onClicked: menu.open()
            KitMenu {
                id: menu
                objectName: "presetMenu"
                y: parent.height
                MenuItem {
                    objectName: "previewAction"
                    text: Texts.app.editExercisePreset.exercisePreview
                    icon.name: "visibility"
                    onTriggered: root.model.openPreview()
                }
                MenuItem {
                    objectName: "saveAsNewAction"
                    text: Texts.editRoutine.actions.saveAsNew
                    onTriggered: root.model.onSaveAsNew()
                }
                MenuItem {
                    id: deleteAction
                    objectName: "deleteAction"
                    text: Texts.app.editExercisePreset.deletePermanentlyTitle
                    Material.foreground: Theme.error
                    onTriggered: root.model.onDelete()
                }
            }
        }
        ToolButton {
            objectName: "doneButton"
            ToolTip.text: Texts.app.general.save
            ToolTip.visible: hovered
            contentItem: MaterialIcon { name: "check"; size: Theme.sizes.iconMedium; color: Theme.text }
            onClicked: root.model.onSave()
        }
    }

    Flickable {
        id: scroller
        objectName: "editorScroller"
        anchors { left: parent.left; right: parent.right; top: bar.bottom; bottom: parent.bottom }
        clip: true
        contentHeight: layout.implicitHeight + 2 * Theme.spacing.l
        ScrollBar.vertical: ScrollBar {}

        ResponsiveContainer {
            id: container
            y: Theme.spacing.l
            width: scroller.width
            height: layout.implicitHeight
            // Side by side from 1200 pixels on: the information and the cards on the left, the flags on the right.
            Row {
                id: layout
                spacing: Theme.spacing.l
                readonly property real columnWidth: root.wide ? (width - spacing) / 2 : width

                Column {
                    width: layout.columnWidth
                    spacing: Theme.spacing.l
                    Column {
                        objectName: "presetInformation"
                        width: parent.width
                        spacing: Theme.spacing.m
                        ExercisePresetNameInput {
                            objectName: "nameInput"
                            width: parent.width
                            text: root.model.name
                            errorText: root.model.nameError
                            onEdited: text => root.model.setName(text)
                        }
                        MyInputLabels { width: parent.width; label: Texts.app.editExercisePreset.exercisePreview }
                        SingleFileInput {
                            objectName: "previewInput"
                            width: Math.min(parent.width, 400)
                            model: root.model.preview
                        }
                        PresetAvailabilitySettings {
                            objectName: "availability"
                            width: parent.width
                            visible: root.model.showAvailability
                            model: root.model.availability
                        }
                    }
                    EditExercisePresetConfig {
                        objectName: "configNarrow"
                        width: parent.width
                        visible: !root.wide
                        model: root.model.config
                    }
                    EditBaseExerciseInfoInput {
                        objectName: "infoInput"
                        width: parent.width
                        model: root.model.info
                    }
                    Loader {
                        objectName: "progressionsLoader"
                        width: parent.width
                        active: root.model.progressions !== null
                        visible: active
                        sourceComponent: EditBaseExerciseProgressionInput { model: root.model.progressions }
                    }
                }
                EditExercisePresetConfig {
                    objectName: "configWide"
                    width: layout.columnWidth
                    visible: root.wide
                    model: root.model.config
                }
            }
        }
        SkeletonCover {
            anchors.fill: parent
            active: root.model.isLoading
            visible: root.model.isLoading
        }
    }

    FloatingAIAssistantButton {
        objectName: "assistantButton"
        anchors.fill: parent
        allowed: root.model.assistantPageContext !== null && !root.model.isLoading
        instanceId: "default"
        page: root.model.assistantPageContext
        bottomOffset: 50
    }
}
