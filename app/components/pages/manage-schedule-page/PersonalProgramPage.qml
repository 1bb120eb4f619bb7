import QtQuick
import QtQuick.Layouts
import QtQuick.Controls
import QtQuick.Controls.Material
import Movara.Shared
import Movara.Texts
import Movara.ContentCards
import Movara.ManageSchedulePage
import Movara.AiAssistantPage

// The athlete's own program: the header with its title, cycle line and actions, the body's sections, the
// start/update bar of a fresh questionnaire result and the program assistant over everything.
Page {
    id: root
    objectName: "personalProgramPage"
    required property SchedulePageViewModel model
    readonly property bool horizontal: root.model.useHorizontalView(root.width)

    background: Rectangle { color: Theme.background00 }

    header: Rectangle {
        objectName: "programHeader"
        height: root.model.headerHeight
        color: Theme.appBarBackground
        ToolButton {
            id: back
            objectName: "backAction"
            anchors.left: parent.left
            anchors.top: parent.top
            anchors.leftMargin: Theme.spacing.xs
            contentItem: MaterialIcon { name: "arrow_back"; size: Theme.sizes.iconMedium; color: Theme.text }
            onClicked: root.model.leave()
        }
        ScheduleTitleBlock {
            anchors.left: back.right
            anchors.right: actions.left
            anchors.top: parent.top
            anchors.topMargin: 30
            anchors.leftMargin: Theme.spacing.s
            title: root.model.title
            cycleText: root.model.cycleText
        }
        Row {
            id: actions
            anchors.right: parent.right
            anchors.top: parent.top
            anchors.rightMargin: 8
            ToolButton {
                objectName: "editProgramAction"
                visible: root.model.showEditButton
                contentItem: MaterialIcon { name: "edit"; size: 20; color: Theme.text }
                onClicked: root.model.openEditProgramDialog()
            }
            ScheduleOptionsMenuButton { model: root.model }
            ToolButton {
                objectName: "saveProgramAction"
                contentItem: Item {
                    implicitWidth: 36
                    implicitHeight: 36
                    Rectangle {
                        anchors.fill: parent
                        radius: width / 2
                        color: Qt.rgba(Theme.primaryAccent.r, Theme.primaryAccent.g, Theme.primaryAccent.b, 0.15)
                    }
                    MaterialIcon { anchors.centerIn: parent; name: "check"; size: Theme.sizes.iconMedium; color: Theme.primaryAccent }
                }
                onClicked: root.model.requestSave()
            }
        }
    }

    Label {
        objectName: "programNotFound"
        visible: root.model.scheduleNotFound
        anchors.centerIn: parent
        text: Texts.program.programNotFound
        font: Theme.titleMedium.font
        color: Theme.text
    }

    Flickable {
        id: body
        objectName: "programBody"
        visible: !root.model.scheduleNotFound
        anchors.fill: parent
        contentHeight: container.height + (root.model.showBottomBar ? bar.height : 0) + 50
        clip: true
        opacity: root.model.isLoading ? 0.4 : 1

        ResponsiveContainer {
            id: container
            width: body.width
            PersonalProgramBody {
                model: root.model
                horizontal: root.horizontal
                extraSpace: root.horizontal ? 50 : root.height * 0.3
                coveredBottom: root.model.showBottomBar ? bar.height * (1 - bar.opaqueFrom) : 0
            }
        }
    }

    Loader {
        anchors.centerIn: parent
        active: root.model.isLoading
        sourceComponent: BusyIndicator { objectName: "programLoading"; running: true }
    }

    // The start/update bar of a program that the questionnaire has just made.
    Rectangle {
        id: bar
        objectName: "startProgramBar"
        visible: root.model.showBottomBar
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        // Where the bar's fade ends: below, the bar hides what the page scrolls under it.
        readonly property real opaqueFrom: 0.4
        height: 96
        gradient: Gradient {
            GradientStop { position: 0; color: Qt.rgba(Theme.background00.r, Theme.background00.g, Theme.background00.b, 0) }
            GradientStop { position: bar.opaqueFrom; color: Theme.background00 }
        }
        Button {
            objectName: "startProgramButton"
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.bottom: parent.bottom
            anchors.margins: Theme.spacing.l
            height: 52
            background: Rectangle { radius: 8; color: Theme.success }
            contentItem: Row {
                spacing: Theme.spacing.s
                Item { width: Math.max(0, (parent.parent.width - label.implicitWidth - 28 - Theme.spacing.s) / 2 - Theme.spacing.l); height: 1 }
                Text {
                    id: label
                    objectName: "startProgramLabel"
                    anchors.verticalCenter: parent.verticalCenter
                    text: root.model.bottomBarText
                    font.pixelSize: 16
                    font.weight: Font.DemiBold
                    color: Theme.colorForBackground(Theme.success)
                }
                MaterialIcon { anchors.verticalCenter: parent.verticalCenter; name: "play_arrow"; size: 20; color: Theme.colorForBackground(Theme.success) }
            }
            onClicked: root.model.startProgram()
        }
    }

    FloatingAIAssistantButton {
        objectName: "programAssistantButton"
        anchors.fill: parent
        instanceId: "program-assistant"
        page: root.model.assistantPageContext
        bottomOffset: 60 + (root.model.showBottomBar ? bar.height : 0)
        label: root.model.assistantTitle
    }

    Loader {
        objectName: "editProgramDialogLoader"
        active: root.model.editProgramDialog !== null
        sourceComponent: EditProgramDialog {
            parent: Overlay.overlay
            model: root.model.editProgramDialog
            Component.onCompleted: open()
        }
    }

    DayPreviewSheet { model: root.model }
}
