import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Movara.Shared
import Movara.Texts
import Movara.ManageSchedulePage

// The builder's libraries at the right edge: the routines under "Workouts", the catalogue and the
// organisation's exercise templates under "Exercises"; their rows are dragged onto days.
Rectangle {
    id: root
    objectName: "builderSidebar"
    required property PhaseScheduleBuilderPageViewModel model
    readonly property var texts: Texts.program.editSchedulePage.phaseScheduleBuilder

    // The tabs and the libraries' controls take the App's light or dark look, not the style's default.
    Material.theme: Theme.dark ? Material.Dark : Material.Light
    Material.foreground: Theme.text
    Material.accent: Theme.primaryAccent

    clip: true
    color: Qt.rgba(Theme.background05.r, Theme.background05.g, Theme.background05.b, 0.5)

    Rectangle {
        visible: root.width > 0
        width: 1
        height: parent.height
        color: Qt.rgba(Theme.foreground.r, Theme.foreground.g, Theme.foreground.b, 0.1)
    }

    ColumnLayout {
        x: 1
        width: 349
        height: parent.height
        spacing: 0
        TabBar {
            id: tabs
            objectName: "sidebarTabs"
            Layout.fillWidth: true
            // The sidebar's own colour shows through the tab row.
            Material.background: "transparent"
            TabButton { text: root.texts.workouts; font.weight: Font.DemiBold }
            TabButton { text: root.texts.exercises; font.weight: Font.DemiBold }
        }
        StackLayout {
            Layout.fillWidth: true
            Layout.fillHeight: true
            currentIndex: tabs.currentIndex
            Loader {
                objectName: "routinesLibrary"
                Component.onCompleted: {
                    if (root.model.routinesLibraryPage.toString() !== "")
                        setSource(root.model.routinesLibraryPage, { model: root.model.routinesLibrary })
                }
            }
            ColumnLayout {
                spacing: 0
                TabBar {
                    id: exerciseTabs
                    objectName: "exerciseTabs"
                    Layout.fillWidth: true
                    Material.background: "transparent"
                    TabButton { text: root.texts.exerciseLibrary }
                    TabButton { text: root.texts.customExercises }
                }
                StackLayout {
                    Layout.fillWidth: true
                    Layout.fillHeight: true
                    currentIndex: exerciseTabs.currentIndex
                    Loader {
                        objectName: "presetsLibrary"
                        Component.onCompleted: {
                            if (root.model.presetsLibraryPage.toString() !== "")
                                setSource(root.model.presetsLibraryPage, { tab: root.model.presetsLibrary })
                        }
                    }
                    Loader {
                        objectName: "templatesLibrary"
                        Component.onCompleted: {
                            if (root.model.templatesLibraryPage.toString() !== "")
                                setSource(root.model.templatesLibraryPage, { tab: root.model.templatesLibrary })
                        }
                    }
                }
            }
        }
    }
}
