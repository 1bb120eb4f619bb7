import QtQuick
import QtQuick.Layouts
import QtQuick.Controls.Material
import Movara.Shared
import Movara.CoachDashboard
import Movara.Knowledge

// The lecture table with "New Lecture" (and its "AI Bulk Creation" entry) beside the search field.
Item {
    id: root
    required property CoachingLecturesListLazyPageViewModel model

    objectName: "coachingLecturesListLazyPage"
    // The title cell follows the window's width, not the list's.
    readonly property real screenWidth: root.Window.width
    onScreenWidthChanged: root.model.setScreenWidth(root.screenWidth)
    Component.onCompleted: root.model.setScreenWidth(root.screenWidth)

    Text {
        id: aiOff
        objectName: "lecturesAiOff"
        visible: !root.model.aiEnabled
        anchors { left: parent.left; right: parent.right; top: parent.top; margins: Theme.spacing.s }
        horizontalAlignment: Text.AlignRight
        text: root.model.texts.aiOff
        font: Theme.bodySmall.font
        color: Theme.mutedText
        wrapMode: Text.Wrap
    }

    DataConnectLazyListView {
        objectName: "lecturesList"
        // A wrapped text's height follows its width: the list starts below it without binding to it when hidden.
        anchors { left: parent.left; right: parent.right; top: aiOff.visible ? aiOff.bottom : parent.top; bottom: parent.bottom }
        anchors.margins: Theme.spacing.s
        model: root.model.list
        customCell: Component { LibraryCustomCell {} }
        actions: Component {
            ResponsiveFilledButton {
                objectName: "newLectureButton"
                icon: "add"
                label: root.model.texts.create
                availableWidth: root.width
                onPressed: root.model.createLecture()
                menuItems: [
                    ResponsiveButtonMenuItem {
                        icon: "auto_awesome"
                        label: root.model.texts.aiBulk
                        onPressed: root.model.openBulkCreation()
                    }
                ]
            }
        }
        emptyAction: Component {
            KitFilledButton {
                objectName: "createFirstLectureButton"
                iconName: "add"
                text: root.model.texts.createFirst
                onClicked: root.model.createLecture()
            }
        }
    }
}
