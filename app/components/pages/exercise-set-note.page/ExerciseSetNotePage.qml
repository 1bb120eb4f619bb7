import QtQuick
import QtQuick.Layouts
import QtQuick.Controls
import QtQuick.Controls.Material
import Movara.Shared
import Movara.ExerciseSetNotePage
import Movara.ChatPage

// One recorded set as a page: loading, "not found", the form before submission (video and header in a card,
// the note) and the submitted form (the video with the header, the review's state and, for the coach, the
// reply form), with the AI review's result and, for the coach, its cards; the conversation of the review's
// thread beside it on a wide page, its card under the header on a narrow one.
Page {
    id: root
    objectName: "exerciseSetNotePage"
    required property ExerciseSetNotePageViewModel model
    // The columns' shares of the row: chat 2, set 5, review 3, each while it is shown.
    readonly property real flexTotal: (root.model.showsChatColumn ? 2 : 0) + 5 + (root.model.showsReviewColumn ? 3 : 0)

    background: Rectangle { color: Theme.background00 }
    // The page sizes itself before the router has handed it its model: bindings wait for one.
    Binding {
        target: root.model
        property: "pageWidth"
        value: root.width
    }
    // The window's width, once the page stands in one: a page made before it is shown has no window yet, and
    // its attached Window then reads 0.
    Binding {
        target: root.model
        property: "screenWidth"
        value: root.Window.width > 0 ? root.Window.width : root.width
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

        Rectangle {
            objectName: "setNoteChatColumn"
            Layout.fillHeight: true
            Layout.preferredWidth: columns.width * 2 / root.flexTotal
            visible: root.model.showsChatColumn
            color: Theme.background00
            border { width: 2; color: Theme.foreground }
            Loader {
                anchors.fill: parent
                anchors.margins: 2
                active: root.model.showsChatColumn
                sourceComponent: MainChatThreadPage {
                    model: root.model.chatPage
                    windowWidth: columns.width * 2 / root.flexTotal
                }
            }
        }

        Flickable {
            id: scroller
            objectName: "setNoteContent"
            Layout.fillHeight: true
            Layout.preferredWidth: columns.width * 5 / root.flexTotal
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
                        // A set without a recording says so, with the way to attach one while it can take one.
                        RowLayout {
                            objectName: "setNoVideo"
                            visible: !root.model.hasVideo
                            Layout.fillWidth: true
                            Layout.margins: 12
                            spacing: 8
                            MaterialIcon { name: "videocam_off"; size: 20; color: Theme.mutedText }
                            Text {
                                Layout.fillWidth: true
                                text: root.model.texts.noVideoRecorded
                                font: Theme.bodySmall.font
                                color: Theme.mutedText
                                wrapMode: Text.Wrap
                            }
                            KitFilledButton {
                                objectName: "attachVideoButton"
                                visible: root.model.canAttachVideo
                                tonal: true
                                text: root.model.texts.attachVideo
                                onClicked: root.model.activateMenuEntry("attach_video")
                            }
                        }
                    }
                }
                Column {
                    objectName: "setNoteThreadPreview"
                    Layout.fillWidth: true
                    visible: root.model.showsThreadPreview
                    Rectangle { width: parent.width; height: 1; color: Theme.foreground }
                    MyCard {
                        width: parent.width
                        height: threadPreview.implicitHeight
                        MessageThreadPreview {
                            id: threadPreview
                            width: parent.width
                            threadId: root.model.threadId
                            partnerUid: root.model.threadPartnerUid
                        }
                    }
                    Rectangle { width: parent.width; height: 1; color: Theme.foreground }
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
