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
    /// The courses assigned to the client, above the lectures.
    property AssignedCoursesViewModel courses: null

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
        header: root.courses ? coursesHeader : null
        // Whether the list shows its top: the courses above the lectures grow as they arrive and open, and a
        // list left at its top stays there rather than showing their middle.
        property bool keepsTop: true
        onMovementEnded: list.keepsTop = list.atYBeginning
        function showTop() {
            list.contentY = list.originY - list.topMargin
        }
        delegate: LectureListItem {
            required property int index
            width: ListView.view.width
            onTapped: root.model.openLecture(index)
        }
        footer: Item {
            id: footer
            objectName: "lectureLoadMorePlace"
            // Whether the footer has come into the list's view: a first page fills more than a screen, and most
            // openings never scroll to its end, so "Load More" is made only once it shows.
            // The rows stand above it once laid out: a footer still at the top is one whose rows are not made yet.
            readonly property bool reached: footer.y > 0 && footer.y < list.contentY + list.height
                                            && footer.y + footer.height > list.contentY
            // Made once shown or focused, and kept from then on (set, not bound, as the part it makes is kept).
            readonly property bool wanted: footer.visible && (footer.reached || footer.activeFocus)
            onWantedChanged: if (footer.wanted) loadMorePart.active = true
            readonly property bool standsIn: root.model.showLoadMore && loadMorePart.item === null

            width: list.width
            height: root.model.showLoadMore ? 72 : 0
            visible: root.model.showLoadMore
            // Until the button is made the footer stands in for it: Tab and screen readers reach it, Space and a
            // screen reader's press load more, and it hands the focus that Tab gave it to the button it makes.
            activeFocusOnTab: footer.standsIn
            Accessible.role: Accessible.Button
            Accessible.name: root.model.texts.loadMore
            Accessible.focusable: true
            Accessible.ignored: !footer.standsIn
            Accessible.onPressAction: root.model.loadMore()
            Keys.onSpacePressed: root.model.loadMore()
            onActiveFocusChanged: if (footer.activeFocus) Qt.callLater(footer.handFocus)

            function handFocus() {
                const button = loadMorePart.item
                if (footer.activeFocus && button)
                    button.forceActiveFocus(Qt.TabFocusReason)
            }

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
            ListRowPart {
                id: loadMorePart
                active: false
                component: Component {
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
        }
    }

    Component {
        id: coursesHeader
        Item {
            width: list.width
            height: root.courses.hasCourses ? section.implicitHeight + Theme.spacing.m : 0
            onHeightChanged: if (list.keepsTop) Qt.callLater(list.showTop)
            AssignedCoursesSection {
                id: section
                width: parent.width
                model: root.courses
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
