import QtQuick
import QtQuick.Layouts
import QtQuick.Controls.Material
import Movara.Shared
import Movara.Knowledge

// The athlete's lectures: a search card over the rows, six placeholders while the first page loads,
// "Load More" at the end while more exist, "No lectures found" when none came.
Rectangle {
    id: root
    property RoutedPage routedPage: null
    required property LectureListPageViewModel model

    objectName: "lectureListPage"
    color: Theme.background00
    Material.theme: Theme.dark ? Material.Dark : Material.Light

    Rectangle {
        id: searchBar
        anchors { left: parent.left; right: parent.right; top: parent.top }
        height: searchCard.height + 2 * Theme.spacing.s
        color: Theme.background10
        MyCard {
            id: searchCard
            objectName: "searchWidget"
            anchors.centerIn: parent
            width: Math.min(parent.width - 2 * Theme.spacing.s, 900)
            height: 48
            color: Theme.foreground
            radius: 12
            TextField {
                objectName: "lectureSearchField"
                anchors { fill: parent; leftMargin: Theme.spacing.l; rightMargin: Theme.spacing.l }
                background: null
                placeholderText: root.model.texts.searchHint
                color: Theme.text
                onTextChanged: root.model.searchChanged(text)
            }
        }
    }

    Rectangle {
        id: divider
        anchors { left: parent.left; right: parent.right; top: searchBar.bottom }
        height: 1
        color: Theme.inputBorder
    }

    ListView {
        id: list
        objectName: "lectureList"
        anchors { top: divider.bottom; bottom: parent.bottom; horizontalCenter: parent.horizontalCenter }
        width: Math.min(parent.width, 900)
        clip: true
        topMargin: Theme.spacing.s
        spacing: Theme.spacing.xs
        // The view model is the list: further pages are appended rows, so the list keeps its place.
        model: root.model
        delegate: LectureListItem {
            required property int index
            width: ListView.view.width
            onTapped: root.model.openLecture(index)
        }
        footer: Item {
            width: list.width
            height: root.model.showLoadMore ? 72 : 0
            visible: root.model.showLoadMore
            // The spinner is made only while a further page is on its way.
            ListRowPart {
                active: root.model.isLoadingMore
                component: Component {
                    BusyIndicator {
                        objectName: "lectureLoadingMore"
                        anchors.centerIn: parent
                        running: true
                    }
                }
            }
            Button {
                objectName: "lectureLoadMore"
                anchors.centerIn: parent
                visible: !root.model.isLoadingMore
                flat: true
                icon.source: ""
                text: root.model.texts.loadMore
                onClicked: root.model.loadMore()
            }
        }
    }

    // Made only while no lecture came.
    ListRowPart {
        active: root.model.showEmpty
        component: Component {
            ColumnLayout {
                objectName: "lectureListEmpty"
                anchors.centerIn: list
                spacing: Theme.spacing.l
                MaterialIcon {
                    Layout.alignment: Qt.AlignHCenter
                    name: "school"
                    size: 64
                    color: Theme.textAlpha
                }
                Text {
                    Layout.alignment: Qt.AlignHCenter
                    text: root.model.texts.noResults
                    font: Theme.titleMedium.font
                    color: Theme.textAlpha
                }
            }
        }
    }
}
