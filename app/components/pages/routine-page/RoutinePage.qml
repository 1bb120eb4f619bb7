import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import Movara.Shared
import Movara.Texts
import Movara.RoutinePage
import Movara.AiAssistantPage
import Movara.ProgressionSelectionPage

// The detail page of one routine: the not-found view; the compact day preview; below 1200 a header that
// collapses over the body; from 1200 an app bar above it. The routine assistant floats over the full forms.
Page {
    id: root
    objectName: "routinePage"
    required property RoutinePageViewModel model
    readonly property bool collapsing: root.model.usesCollapsingHeader(root.width)
    // A page opened over another (from a list, a card or a link inside the App) leads back to it.
    readonly property bool canGoBack: root.StackView.index > 0

    background: Rectangle { color: Theme.background00 }

    Component {
        id: backAction
        ToolButton {
            objectName: "backAction"
            contentItem: MaterialIcon { name: "arrow_back"; size: Theme.sizes.iconMedium; color: Theme.text }
            onClicked: root.StackView.view.router.back()
        }
    }

    Component {
        id: editAction
        ToolButton {
            objectName: "editAction"
            visible: root.model.showEditAction
            enabled: root.model.canEdit
            icon.source: ""
            contentItem: MaterialIcon { name: "edit"; size: Theme.sizes.iconMedium; color: Theme.text }
            onClicked: root.model.edit()
        }
    }

    Loader {
        id: content
        anchors.fill: parent
        sourceComponent: root.model.isNotFound ? notFound
                       : root.model.isCompact ? compact
                       : root.collapsing ? collapsingLayout : wideLayout
    }

    Component {
        id: notFound
        Item {
            objectName: "notFoundView"
            Column {
                anchors.centerIn: parent
                spacing: Theme.spacing.s
                Label {
                    anchors.horizontalCenter: parent.horizontalCenter
                    text: Texts.routine.workoutNotFound
                    font.pixelSize: 18
                    font.bold: true
                    color: Theme.text
                }
                KitFilledButton {
                    objectName: "findOtherWorkouts"
                    anchors.horizontalCenter: parent.horizontalCenter
                    text: Texts.routine.findOtherWorkouts
                    onClicked: root.model.findOtherWorkouts()
                }
            }
        }
    }

    Component {
        id: compact
        Flickable {
            objectName: "compactScroll"
            contentHeight: compactBody.implicitHeight
            clip: true
            RoutinePageBody {
                id: compactBody
                width: parent.width
                model: root.model
            }
        }
    }

    Component {
        id: collapsingLayout
        ExpandingHeaderScrollView {
            objectName: "collapsingHeader"
            title: root.model.title
            expandedHeight: root.height * 0.3
            windowWidth: root.width
            header: Rectangle {
                color: Theme.background10
                MyCachedNetworkImage {
                    anchors.fill: parent
                    url: root.model.thumbnailUrl
                    visible: root.model.thumbnailUrl.length > 0
                }
            }
            leading: Loader { active: root.canGoBack; sourceComponent: backAction }
            actions: [ Loader { sourceComponent: editAction } ]
            expandedActions: [ Loader { sourceComponent: editAction } ]
            RoutinePageBody {
                width: parent.width
                model: root.model
            }
        }
    }

    Component {
        id: wideLayout
        Item {
            ToolBar {
                id: bar
                objectName: "routineAppBar"
                width: parent.width
                Material.background: Theme.appBarBackground
                Row {
                    anchors.fill: parent
                    anchors.leftMargin: root.canGoBack ? Theme.spacing.s : Theme.spacing.l
                    spacing: Theme.spacing.l
                    Loader { id: backLoader; anchors.verticalCenter: parent.verticalCenter; active: root.canGoBack; visible: active; sourceComponent: backAction }
                    Label {
                        objectName: "appBarTitle"
                        anchors.verticalCenter: parent.verticalCenter
                        width: parent.width - backLoader.width - editLoader.width - 3 * Theme.spacing.l
                        text: root.model.title
                        elide: Text.ElideRight
                        font: Theme.appBarTitle.font
                        color: Theme.appBarTitle.color
                    }
                    Loader { id: editLoader; anchors.verticalCenter: parent.verticalCenter; sourceComponent: editAction }
                }
            }
            Flickable {
                objectName: "wideScroll"
                anchors.top: bar.bottom
                anchors.bottom: parent.bottom
                width: parent.width
                contentHeight: wideBody.implicitHeight
                clip: true
                RoutinePageBody {
                    id: wideBody
                    width: parent.width
                    model: root.model
                }
            }
        }
    }

    FloatingAIAssistantButton {
        objectName: "assistantButton"
        anchors.fill: parent
        allowed: !root.model.isNotFound && root.model.showAssistantButton
        instanceId: "routine-assistant"
        page: root.model.assistantPageContext
        bottomOffset: 50
    }

    // The progression choice of a preview, over the whole page.
    KitPopup {
        objectName: "progressionSelectionPopup"
        parent: Overlay.overlay
        visible: root.model.progressionPage !== null
        x: 0
        y: 0
        width: parent ? parent.width : root.width
        height: parent ? parent.height : root.height
        padding: 0
        modal: true
        // The page's own close control asks before a provisional choice is dropped.
        closePolicy: Popup.NoAutoClose
        Loader {
            anchors.fill: parent
            active: root.model.progressionPage !== null
            sourceComponent: ProgressionSelectionPage { model: root.model.progressionPage }
        }
    }

    // The swap pages of the previews, over the whole page; their callbacks close them.
    component SwapPopup: KitPopup {
        parent: Overlay.overlay
        x: 0
        y: 0
        width: parent ? parent.width : 0
        height: parent ? parent.height : 0
        padding: 0
        modal: true
        // Escape reaches a popup only while it holds the focus.
        focus: true
        closePolicy: Popup.CloseOnEscape
    }
    SwapPopup {
        objectName: "swapExercisePopup"
        visible: root.model.swapExercisePage !== null
        onClosed: root.model.leaveSwapExercisePage()
        Loader {
            anchors.fill: parent
            active: root.model.swapExercisePage !== null
            sourceComponent: SwapExerciseRoutinePage {
                model: root.model.swapExercisePage
                onLeave: root.model.leaveSwapExercisePage()
            }
        }
    }
    SwapPopup {
        objectName: "swapSupersetPopup"
        visible: root.model.swapSupersetPage !== null
        onClosed: root.model.leaveSwapSupersetPage()
        Loader {
            anchors.fill: parent
            active: root.model.swapSupersetPage !== null
            sourceComponent: SwapSupersetExercisePage { model: root.model.swapSupersetPage }
        }
    }

    SnackbarLayer { host: root.model.snackbars }
}
