import QtQuick
import QtQuick.Layouts
import QtQuick.Controls.Material
import Movara.Shared
import Movara.Knowledge

// "Select Lectures": the held lectures with check boxes, searched and sorted in memory; "Done" hands the
// selection back.
Rectangle {
    id: root
    property RoutedPage routedPage: null
    required property CoachingLecturesListPageViewModel model

    objectName: "lecturePickerPage"
    color: Theme.background00
    Material.theme: Theme.dark ? Material.Dark : Material.Light

    ToolBar {
        id: bar
        anchors { left: parent.left; right: parent.right; top: parent.top }
        Material.background: Theme.appBarBackground
        RowLayout {
            anchors { fill: parent; leftMargin: Theme.spacing.l }
            Text {
                Layout.fillWidth: true
                text: root.model.texts.title
                font: Theme.appBarTitle.font
                color: Theme.appBarForeground
            }
            ToolButton {
                objectName: "lecturePickerDone"
                text: root.model.texts.done
                Material.foreground: Theme.appBarForeground
                onClicked: root.model.done()
            }
        }
    }

    GenericListView {
        anchors { left: parent.left; right: parent.right; top: bar.bottom; bottom: parent.bottom }
        model: root.model.list
        emptyIcon: "school"
    }
}
