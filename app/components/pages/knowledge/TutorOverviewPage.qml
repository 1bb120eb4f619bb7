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
    /// The lecture is still loading: grey shapes in place of its title and content; only back works.
    property bool placeholder: false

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
            Rectangle {
                objectName: "lectureTitlePlaceholder"
                visible: root.placeholder
                Layout.preferredWidth: Math.min(parent.width * 0.5, 240)
                Layout.preferredHeight: 16
                radius: 4
                color: Qt.alpha(Theme.appBarForeground, 0.2)
            }
            Item { visible: root.placeholder; Layout.fillWidth: true }
            Text {
                objectName: "lectureTitle"
                visible: !root.placeholder
                Layout.fillWidth: true
                text: root.model.title
                font: Theme.appBarTitle.font
                color: Theme.appBarForeground
                elide: Text.ElideRight
            }
            ToolButton {
                objectName: "lectureCopyLink"
                enabled: !root.placeholder
                opacity: enabled ? 1 : 0.3
                contentItem: MaterialIcon { name: "link"; color: Theme.appBarForeground }
                onClicked: root.scrollTo(root.model.copyLink(-1))
            }
        }
    }

    LectureSkeleton {
        objectName: "lectureSkeleton"
        visible: root.placeholder
        anchors { top: bar.bottom; bottom: parent.bottom; horizontalCenter: parent.horizontalCenter }
        width: content.width
    }

    ListView {
        id: content
        objectName: "lectureContent"
        visible: !root.placeholder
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
