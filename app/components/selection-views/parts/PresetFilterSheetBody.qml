import QtQuick
import QtQuick.Controls.Material
import QtQuick.Layouts
import Movara.Shared
import Movara.Texts
import Movara.SelectionViews

// The filter sheet's content: the header with Clear and close, the three sections and Apply.
ColumnLayout {
    id: root
    required property PresetFilterDialogViewModel model

    spacing: 0

    RowLayout {
        Layout.fillWidth: true
        Layout.margins: Theme.spacing.m
        Text {
            Layout.fillWidth: true
            text: Texts.app.general.filters
            color: Theme.text
            font: Theme.titleMedium.font
        }
        Button {
            objectName: "clearFilters"
            visible: root.model ? root.model.showClear : false
            flat: true
            text: Texts.app.general.clear
            onClicked: root.model.clear()
        }
        ToolButton {
            objectName: "closeFilters"
            contentItem: MaterialIcon { name: "close"; size: Theme.sizes.iconMedium; color: Theme.text }
            onClicked: root.model.dismiss()
        }
    }
    Rectangle { Layout.fillWidth: true; height: 1; color: Qt.alpha(Theme.text, 0.1) }

    Flickable {
        Layout.fillWidth: true
        Layout.fillHeight: true
        clip: true
        contentHeight: sections.implicitHeight
        Column {
            id: sections
            width: parent.width
            FilterSection {
                objectName: "typeSection"
                width: parent.width
                title: Texts.app.exerciseLibrary.filterByType
                badge: root.model ? root.model.typeBadge : ""
                open: root.model ? root.model.typeOpen : false
                onToggled: root.model.toggleSection(PresetFilterDialogViewModel.TypeSection)
                Repeater {
                    model: root.model ? root.model.modalityRows : []
                    FilterCheckRow {
                        required property var modelData
                        objectName: "modality_" + modelData.value
                        width: parent.width
                        label: modelData.label
                        icon: modelData.icon
                        checked: modelData.checked
                        onToggled: root.model.toggleModality(modelData.value)
                    }
                }
            }
            FilterSection {
                objectName: "muscleSection"
                width: parent.width
                title: Texts.app.exerciseLibrary.filterByMuscleGroups
                badge: root.model ? root.model.muscleBadge : ""
                open: root.model ? root.model.muscleOpen : false
                onToggled: root.model.toggleSection(PresetFilterDialogViewModel.MuscleSection)
                Repeater {
                    model: root.model ? root.model.muscleSections : []
                    Column {
                        id: muscleCategory
                        required property var modelData
                        width: parent.width
                        Text {
                            leftPadding: Theme.spacing.m
                            topPadding: Theme.spacing.s
                            text: muscleCategory.modelData.title
                            color: Theme.textAlpha
                            font: Theme.bodySmall.font
                        }
                        Repeater {
                            model: muscleCategory.modelData.rows
                            FilterCheckRow {
                                required property var modelData
                                objectName: "muscle_" + modelData.name
                                width: parent.width
                                label: Texts.tree.mapText("constants.muscleGroups", modelData.name) ?? modelData.name
                                icon: "accessibility"
                            muscle: modelData.name
                                checked: modelData.checked
                                onToggled: root.model.toggleMuscleGroup(modelData.name)
                            }
                        }
                    }
                }
            }
            FilterSection {
                objectName: "equipmentSection"
                width: parent.width
                title: Texts.app.exerciseLibrary.filterByEquipment
                badge: root.model ? root.model.equipmentBadge : ""
                open: root.model ? root.model.equipmentOpen : false
                onToggled: root.model.toggleSection(PresetFilterDialogViewModel.EquipmentSection)
                FilterCheckRow {
                    objectName: "noEquipment"
                    width: parent.width
                    label: Texts.app.exerciseLibrary.noEquipment
                    icon: "block"
                    checked: root.model ? root.model.noEquipment : false
                    onToggled: root.model.toggleNoEquipment()
                }
                Repeater {
                    model: root.model ? root.model.equipmentSections : []
                    Column {
                        id: equipmentCategory
                        required property var modelData
                        width: parent.width
                        Text {
                            leftPadding: Theme.spacing.m
                            topPadding: Theme.spacing.s
                            text: equipmentCategory.modelData.title
                            color: Theme.textAlpha
                            font: Theme.bodySmall.font
                        }
                        Repeater {
                            model: equipmentCategory.modelData.rows
                            FilterCheckRow {
                                required property var modelData
                                objectName: "equipment_" + modelData.name
                                width: parent.width
                                label: Texts.tree.mapText("constants.equipments", modelData.name) ?? modelData.name
                                picture: modelData.picture
                                icon: "fitness_center"
                                checked: modelData.checked
                                onToggled: root.model.toggleEquipment(modelData.name)
                            }
                        }
                    }
                }
            }
        }
    }

    Rectangle { Layout.fillWidth: true; height: 1; color: Qt.alpha(Theme.text, 0.1) }
    KitFilledButton {
        objectName: "applyFilters"
        Layout.fillWidth: true
        Layout.margins: Theme.spacing.m
        text: root.model ? root.model.applyText : ""
        onClicked: root.model.apply()
    }
}
