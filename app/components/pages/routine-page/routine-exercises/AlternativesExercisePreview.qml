import QtQuick
import QtQuick.Controls.Material
import Movara.Shared
import Movara.RoutinePage

// An alternatives group: closed, the member it does; opened, a paged view of every member with its
// explanation and a dot per member.
Column {
    id: root
    required property var exercise
    property bool isExpanded: false
    property RoutinePageViewModel pageModel: null
    readonly property var members: previewState.members(root.exercise)
    readonly property string name: previewState.name(root.exercise)
    readonly property var explanations: previewState.explanations(root.exercise)
    readonly property int shown: previewState.shownMember(root.members.length, previewState.selectedExercise(root.exercise))

    signal tapped(var isCollapsed)

    AlternativesPreviewState { id: previewState }

    RoutineExerciseItem {
        objectName: "alternativesShownMember"
        visible: !root.isExpanded && root.members.length > 0
        width: root.width
        height: visible ? implicitHeight : 0
        bottomSpacing: 0
        position: 0
        kind: root.members.length > 0 ? root.members[root.shown].kind : 0
        exercise: root.members.length > 0 ? root.members[root.shown].exercise : undefined
        alternativesGroup: root.exercise
        pageModel: root.pageModel
        onToggled: (position, isCollapsed) => root.tapped(isCollapsed)
    }

    Rectangle {
        objectName: "alternativesPanel"
        visible: root.isExpanded
        width: root.width
        height: visible ? panel.implicitHeight : 0
        radius: 16
        color: Qt.alpha(Theme.background10, 0.8)
        Column {
            id: panel
            width: parent.width
            spacing: 4
            HelpItem {
                anchors.horizontalCenter: parent.horizontalCenter
                helpTitle: root.name
                helpText: "Tap to select"
                Label { text: root.name; font.pixelSize: 14; color: Theme.textAlpha }
            }
            SwipeView {
                id: pages
                objectName: "alternativesPages"
                // Pages follow a mouse drag too (other lists scroll only by the wheel and by touch).
                property bool dragsWithMouse: true
                width: parent.width
                height: currentItem ? currentItem.implicitHeight : 0
                clip: true
                // Only the user's paging counts: filling the view on opening and emptying it on closing do not.
                property int lastIndex: -1
                onCurrentIndexChanged: {
                    if (root.isExpanded && pages.lastIndex >= 0 && pages.currentIndex >= 0)
                        previewState.pageChanged(pages.currentIndex)
                    pages.lastIndex = pages.currentIndex
                }
                Repeater {
                    model: root.isExpanded ? root.members : []
                    delegate: Column {
                        required property var modelData
                        required property int index
                        Label {
                            objectName: "alternativeExplanation"
                            visible: text.length > 0
                            width: pages.width
                            horizontalAlignment: Text.AlignHCenter
                            wrapMode: Text.Wrap
                            text: previewState.explanationAt(root.explanations, index)
                            font.pixelSize: 12
                            color: Theme.textAlpha
                        }
                        RoutineExerciseItem {
                            width: pages.width
                            bottomSpacing: 0
                            position: index
                            kind: modelData.kind
                            exercise: modelData.exercise
                            isExpanded: true
                            pageModel: root.pageModel
                            onToggled: (position, isCollapsed) => root.tapped(isCollapsed)
                        }
                    }
                }
            }
            Row {
                objectName: "alternativesDots"
                anchors.horizontalCenter: parent.horizontalCenter
                Repeater {
                    model: root.members.length
                    delegate: Item {
                        required property int index
                        width: 16
                        height: 16
                        Rectangle {
                            objectName: "dot" + index
                            anchors.centerIn: parent
                            width: 8
                            height: 8
                            radius: 4
                            color: previewState.currentPage === index ? Theme.primaryAccent : Theme.foreground
                        }
                    }
                }
            }
            Item { width: 1; height: 4 }
        }
    }
}
