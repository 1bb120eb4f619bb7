import QtQuick
import QtQuick.Layouts
import QtQuick.Controls
import QtQuick.Controls.Material
import Movara.Shared
import Movara.ExerciseSetNotePage

// One recorded set as a page: loading, "not found", the form before submission (video and header in a card,
// the note) and the submitted form (the video with the header, the review's state and, for the coach, the
// reply form), with the AI review's result and, for the coach, its cards. The chat column takes its slot
// once it is built.
Page {
    id: root
    objectName: "exerciseSetNotePage"
    required property ExerciseSetNotePageViewModel model

    background: Rectangle { color: Theme.background00 }
    // A loader sizes the page before it hands over the view model; Component.onCompleted gives it the width then.
    onWidthChanged: if (root.model) root.model.pageWidth = root.width
    Component.onCompleted: {
        root.model.pageWidth = root.width
        root.model.screenWidth = root.Window.window ? root.Window.window.width : root.width
    }
    Connections {
        target: root.Window.window
        function onWidthChanged() { if (root.model) root.model.screenWidth = root.Window.window.width }
    }

    header: ToolBar {
        objectName: "setNoteAppBar"
        visible: root.model.status !== ExerciseSetNotePageViewModel.BeforeSubmission
                 && root.model.status !== ExerciseSetNotePageViewModel.Submitted || root.model.showAppBar
        height: visible ? implicitHeight : 0
        Material.background: Theme.appBarBackground
        RowLayout {
            anchors.fill: parent
            ToolButton {
                objectName: "setNoteBack"
                contentItem: MaterialIcon { name: "arrow_back"; size: 24; color: Theme.text }
                onClicked: root.model.close()
            }
            Text {
                objectName: "setNoteTitle"
                Layout.fillWidth: true
                text: root.model.title
                font: Theme.titleLarge.font
                color: Theme.text
                elide: Text.ElideRight
            }
            SetNoteMenuButton { model: root.model }
        }
    }

    BusyIndicator {
        objectName: "setNoteLoading"
        anchors.centerIn: parent
        visible: root.model.status === ExerciseSetNotePageViewModel.Loading
        running: visible
    }
    Text {
        objectName: "setNoteNotFound"
        anchors.centerIn: parent
        visible: root.model.status === ExerciseSetNotePageViewModel.NotFound
        text: root.model.texts.exerciseSetNotFound
        font: Theme.bodyMedium.font
        color: Theme.text
    }

    RowLayout {
        id: columns
        anchors.fill: parent
        visible: root.model.status === ExerciseSetNotePageViewModel.BeforeSubmission
                 || root.model.status === ExerciseSetNotePageViewModel.Submitted
        spacing: 0

        Flickable {
            id: scroller
            objectName: "setNoteContent"
            Layout.fillHeight: true
            Layout.preferredWidth: root.model.showsReviewColumn ? columns.width * 5 / 8 : columns.width
            contentHeight: content.implicitHeight + 24
            clip: true
            TapHandler { onTapped: root.forceActiveFocus() }

            ColumnLayout {
                id: content
                readonly property bool fullWidth: root.model.isCoachView
                width: fullWidth ? scroller.width - 24 : Math.min(scroller.width - 24, 720)
                x: (scroller.width - width) / 2
                y: 12
                spacing: 12

                Pane {
                    objectName: "setCard"
                    Layout.fillWidth: true
                    padding: 0
                    Material.elevation: root.model.isSubmitted ? 0 : 1
                    background: Rectangle { color: Theme.background05; radius: root.model.isSubmitted ? 0 : Theme.cornerRadius }
                    ColumnLayout {
                        width: parent.width
                        spacing: 0
                        ExerciseSetVideo { Layout.fillWidth: true; model: root.model }
                        ExerciseSetInfoSummary { Layout.fillWidth: true; model: root.model }
                    }
                }
                ReviewSubmissionSection {
                    Layout.fillWidth: true
                    visible: !root.model.isSubmitted
                }
                ExerciseSetNoteInput {
                    Layout.fillWidth: true
                    visible: !root.model.isSubmitted
                    model: root.model
                }
                AnalysisResult {
                    Layout.fillWidth: true
                    ai: root.model.ai
                    texts: root.model.texts
                }
                Loader {
                    Layout.fillWidth: true
                    active: !root.model.showsReviewColumn
                    visible: active
                    sourceComponent: reviewViews
                }
                SubmissionPendingMessage {
                    Layout.fillWidth: true
                    visible: root.model.showsPendingMessage
                    texts: root.model.texts
                }
                SubmissionClosedMessage {
                    Layout.fillWidth: true
                    visible: root.model.showsClosedMessage
                    model: root.model
                }
                Item {
                    id: replySlot
                    Layout.fillWidth: true
                    visible: root.model.showsReviewTools && !root.model.showsReplyFooter
                    Layout.preferredHeight: visible ? 220 : 0
                }
            }
        }

        // A coach's wide page: the review's views beside the video, behind a 2-pixel rule.
        Rectangle {
            objectName: "setNoteReviewColumn"
            Layout.fillWidth: true
            Layout.fillHeight: true
            visible: root.model.showsReviewColumn
            color: Theme.background00
            Rectangle { width: 2; height: parent.height; color: Theme.foreground }
            Flickable {
                id: reviewScroller
                anchors.fill: parent
                anchors.leftMargin: 2
                contentHeight: reviewContent.implicitHeight + 24
                clip: true
                Loader {
                    id: reviewContent
                    x: 12
                    y: 12
                    width: reviewScroller.width - 24
                    active: root.model.showsReviewColumn
                    sourceComponent: reviewViews
                }
            }
        }
    }

    // The pose status, the snapshots, the AI cards and the mistake selection: under the video on a narrow page,
    // in the review column on a coach's wide one.
    Component {
        id: reviewViews
        ColumnLayout {
            spacing: 12
            PoseEstimationTaskStatus { Layout.fillWidth: true; review: root.model.state }
            PoseEstimationSnapshotPreview {
                Layout.fillWidth: true
                model: root.model.snapshots
                compact: root.model.isNarrow
            }
            ColumnLayout {
                objectName: "aiToolsColumn"
                Layout.fillWidth: true
                visible: root.model.isCoachView
                spacing: 8
                AiVideoReviewCard {
                    Layout.fillWidth: true
                    compact: root.model.isNarrow
                    ai: root.model.ai
                    texts: root.model.texts
                }
                PoseAnalysisCard {
                    Layout.fillWidth: true
                    compact: root.model.isNarrow
                    ai: root.model.ai
                    texts: root.model.texts
                }
                // One selection at a time: the inline one and the preview's dialog share the add-mistake dialog.
                Loader {
                    Layout.fillWidth: true
                    active: !root.model.showsMistakesPreview
                    visible: active
                    sourceComponent: CommonMistakesReviewSubmission {
                        model: root.model.mistakes
                        texts: root.model.texts
                    }
                }
                CommonMistakesPreview {
                    Layout.fillWidth: true
                    visible: root.model.showsMistakesPreview
                    model: root.model.mistakes
                    texts: root.model.texts
                }
            }
        }
    }

    // The one reply form: at the end of the content on a wide page, in the footer on a narrow one, where it
    // takes at most 40 % of the window's height.
    footer: Item {
        id: replyFooter
        objectName: "setNoteReplyFooter"
        visible: root.model.showsReplyFooter && columns.visible
        implicitHeight: visible ? Math.min(replyForm.implicitHeight, (root.Window.window ? root.Window.window.height : root.height) * 0.4) : 0
    }
    MessageForm {
        id: replyForm
        objectName: "setNoteReplyForm"
        parent: root.model.showsReplyFooter ? replyFooter : replySlot
        anchors.fill: parent
        visible: root.model.showsReviewTools
        model: root.model.form
        compact: root.model.isNarrow
    }

    AiResultsSheet {
        parent: Overlay.overlay
        ai: root.model.ai
        texts: root.model.texts
    }
}
