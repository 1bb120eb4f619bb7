import QtQuick
import QtQuick.Layouts
import QtQuick.Controls.Material
import Movara.Shared
import Movara.Knowledge

// The reader of a loaded lecture: its title and copy-link action, and the content items in a list that
// scrolls to a section's card.
Item {
    id: root
    required property LecturePageViewModel model

    signal backRequested()

    objectName: "tutorOverviewPage"

    function scrollTo(index) {
        if (index >= 0)
            content.positionViewAtIndex(index, ListView.Beginning)
    }

    ToolBar {
        id: bar
        anchors { left: parent.left; right: parent.right; top: parent.top }
        Material.background: Theme.appBarBackground
        RowLayout {
            anchors.fill: parent
            ToolButton {
                objectName: "lectureBack"
                contentItem: MaterialIcon { name: "arrow_back"; color: Theme.appBarForeground }
                onClicked: root.backRequested()
            }
            Text {
                objectName: "lectureTitle"
                Layout.fillWidth: true
                text: root.model.title
                font: Theme.appBarTitle.font
                color: Theme.appBarForeground
                elide: Text.ElideRight
            }
            ToolButton {
                objectName: "lectureCopyLink"
                contentItem: MaterialIcon { name: "link"; color: Theme.appBarForeground }
                onClicked: root.scrollTo(root.model.copyLink(-1))
            }
        }
    }

    ListView {
        id: content
        objectName: "lectureContent"
        anchors { top: bar.bottom; bottom: parent.bottom; horizontalCenter: parent.horizontalCenter }
        width: parent.width < 768 ? parent.width : Math.min(parent.width, 720)
        clip: true
        model: root.model.contentItems
        footer: Item { height: 86 }
        delegate: TutorContentItem {
            required property var modelData
            width: ListView.view.width
            item: modelData
            overviewLabel: root.model.texts.contentOverview
            onGoTo: index => root.scrollTo(root.model.goToIndex(index))
            onCopyLink: position => root.scrollTo(root.model.copyLink(position))
        }
    }
}
