import QtQuick
import QtQuick.Layouts
import QtQuick.Controls.Material
import Movara.Shared
import Movara.Texts
import Movara.HomePage
import Movara.ManageSchedulePage

// The content of a tapped day's sheet: the workout log of a done day, the planned routine, or the rest day
// with the choice of a routine for it on a coach's schedule.
Item {
    id: root
    objectName: "selectedRoutinePreview"
    required property SelectedRoutinePreviewViewModel model

    Loader {
        anchors.fill: parent
        // The log and the routine are whole pages of their own families: they are read when a day shows one,
        // not with every schedule that could open a day.
        Component.onCompleted: {
            switch (root.model.form) {
            case SelectedRoutinePreviewViewModel.WorkoutLog:
                setSource("qrc:/qt/qml/Movara/WorkoutLogPage/WorkoutLogPage.qml", { model: root.model.workoutLog })
                break
            case SelectedRoutinePreviewViewModel.Routine:
                setSource("qrc:/qt/qml/Movara/RoutinePage/RoutinePage.qml", { model: root.model.routinePage })
                break
            case SelectedRoutinePreviewViewModel.RestDay:
                sourceComponent = restForm
                break
            default:
                sourceComponent = notFoundForm
            }
        }
    }

    Component {
        id: notFoundForm
        Item {
            Label {
                objectName: "dayNotFound"
                anchors.centerIn: parent
                text: root.model.dayNotFoundText
                font: Theme.titleMedium.font
                color: Theme.text
            }
        }
    }
    Component {
        id: restForm
        ColumnLayout {
            objectName: "restDayView"
            spacing: 0
            Rectangle {
                Layout.fillWidth: true
                Layout.preferredHeight: 52
                // The sheet's corner radius, squared off below.
                radius: 16
                color: Theme.background10
                Rectangle { width: parent.width; height: parent.height / 2; y: parent.height / 2; color: parent.color }
                RowLayout {
                    anchors.fill: parent
                    anchors.leftMargin: Theme.spacing.xs
                    anchors.rightMargin: Theme.spacing.s
                    ToolButton {
                        objectName: "closeDayPreview"
                        contentItem: MaterialIcon { name: "keyboard_arrow_down"; size: Theme.sizes.iconMedium; color: Theme.text }
                        onClicked: root.model.close()
                    }
                    Item { Layout.fillWidth: true }
                    Button {
                        objectName: "scheduleRoutine"
                        visible: root.model.showScheduleRoutine
                        flat: true
                        icon.source: ""
                        contentItem: Row {
                            spacing: Theme.spacing.xs
                            MaterialIcon { anchors.verticalCenter: parent.verticalCenter; name: "add_circle_outline"; size: 20; color: Theme.primaryText }
                            Text { anchors.verticalCenter: parent.verticalCenter; text: Texts.program.editSchedulePage.scheduleRoutine; font: Theme.labelLarge.font; color: Theme.primaryText }
                        }
                        onClicked: root.model.scheduleRoutine()
                    }
                }
            }
            RestDayIcon {
                Layout.alignment: Qt.AlignHCenter
                Layout.topMargin: 16
                Layout.bottomMargin: 16
                size: 150
            }
            ColumnLayout {
                Layout.fillWidth: true
                Layout.fillHeight: true
                spacing: Theme.spacing.s
                Text {
                    objectName: "restDayTitle"
                    Layout.fillWidth: true
                    horizontalAlignment: Text.AlignHCenter
                    text: Texts.program.editSchedulePage.restDay
                    color: Theme.text
                    font.family: Theme.displayMedium.font.family
                    font.weight: Theme.displayMedium.font.weight
                    font.pixelSize: 28
                    fontSizeMode: Text.HorizontalFit
                    minimumPixelSize: 16
                    maximumLineCount: 1
                }
                Text {
                    Layout.fillWidth: true
                    horizontalAlignment: Text.AlignHCenter
                    text: Texts.program.editSchedulePage.restDayDescription
                    font: Theme.bodyMedium.font
                    color: Theme.textAlpha
                    wrapMode: Text.Wrap
                }
                Item { Layout.fillHeight: true }
            }
        }
    }
}
