import QtQuick
import QtQuick.Controls.Material
import Movara.Router
import Movara.Shared
import Movara.Texts
import Movara.CoachDashboard

// The client page's layouts: the archived notice; below 1200 pixels one scrolling column; from 1200 the
// profile and chat, the programs and workouts, and the body data with the statistics side by side.
Item {
    id: root
    required property CoachClientPageViewModel model
    required property RoutedPage routedPage

    objectName: "coachClientPageContent"

    CoachingNavigationAppBar {
        id: bar
        anchors { left: parent.left; right: parent.right; top: parent.top }
        title: Texts.coaching.clientPage.title
        isMainNavigation: false
        routedPage: root.routedPage
        actions: root.model.isAdmin ? adminOptions : null
    }

    Component {
        id: adminOptions
        ToolButton {
            objectName: "adminOptionsButton"
            ToolTip.text: Texts.coaching.clientPage.adminOptions
            ToolTip.visible: hovered
            contentItem: MaterialIcon { name: "admin_panel_settings"; size: Theme.sizes.iconMedium; color: Theme.appBarForeground }
            onClicked: adminMenu.popup()
            OnDemandPopup {
                id: adminMenu
                sourceComponent: KitMenu {
                    objectName: "adminOptionsMenu"
                    MenuItem {
                        objectName: "login_as_user"
                        height: 48
                        text: Texts.coaching.clientPage.loginAsUser
                        onTriggered: passwordDialog.open()
                    }
                    MenuItem {
                        objectName: "mixpanel"
                        height: 48
                        text: Texts.coaching.clientPage.mixpanelProfile
                        onTriggered: root.model.openAnalyticsProfile()
                    }
                    MenuItem {
                        objectName: "review_submissions"
                        height: 48
                        text: Texts.coaching.clientPage.reviewSubmissions
                        onTriggered: reviewDialog.open()
                    }
                }
            }
        }
    }

    Loader {
        id: body
        objectName: "clientPageBody"
        anchors { left: parent.left; right: parent.right; top: bar.bottom; bottom: parent.bottom }
        enabled: !root.model.isLoading
        sourceComponent: root.model.layout === CoachClientPageViewModel.Archived ? archivedLayout
                       : root.model.layout === CoachClientPageViewModel.Wide ? wideLayout : narrowLayout
    }

    Component {
        id: archivedLayout
        Item {
            objectName: "archivedUserInfo"
            Column {
                anchors.centerIn: parent
                width: Math.min(parent.width - 48, 480)
                spacing: 8
                MaterialIcon { anchors.horizontalCenter: parent.horizontalCenter; name: "archive"; size: 64; color: Theme.foreground }
                Item { width: 1; height: 8 }
                Text {
                    anchors.horizontalCenter: parent.horizontalCenter
                    text: Texts.coaching.clientPage.archivedTitle
                    font: Theme.titleLarge.font
                    color: Theme.text
                }
                Text {
                    objectName: "archivedName"
                    anchors.horizontalCenter: parent.horizontalCenter
                    text: root.model.archivedName
                    font: Theme.bodyMedium.font
                    color: Theme.text
                }
                Item { width: 1; height: 8 }
                Text {
                    width: parent.width
                    horizontalAlignment: Text.AlignHCenter
                    wrapMode: Text.Wrap
                    text: Texts.coaching.clientPage.archivedText
                    font: Theme.bodyMedium.font
                    color: Theme.textAlpha
                }
            }
        }
    }

    Component {
        id: profileBlock
        Rectangle {
            objectName: "clientProfile"
            color: Theme.background10
            implicitHeight: details.implicitHeight + 17
            ClientDetailsRow {
                id: details
                x: 8
                y: 8
                width: parent.width - 16
                model: root.model
            }
            Rectangle { anchors.bottom: parent.bottom; width: parent.width; height: 1; color: Theme.foreground }
        }
    }

    Component {
        id: workoutActions
        WorkoutActionsGrid {
            objectName: "clientWorkoutActions"
            options: ["from_library", "empty", "transcribe"]
            uid: root.model.uid
        }
    }

    Component {
        id: upcomingWorkouts
        UpcomingWorkouts {
            objectName: "clientUpcomingWorkouts"
            model: root.model.upcoming
        }
    }

    Component {
        id: narrowLayout
        Flickable {
            id: flick
            objectName: "clientPageNarrow"
            contentHeight: container.implicitHeight
            clip: true
            boundsBehavior: Flickable.StopAtBounds
            ResponsiveContainer {
                id: container
                width: flick.width
                Column {
                    id: narrowColumn
                    spacing: 0
                    Loader { width: parent.width; sourceComponent: profileBlock }
                    Text {
                        leftPadding: 16
                        topPadding: 8
                        bottomPadding: 8
                        text: Texts.coaching.clientPage.userMessages
                        font: Theme.titleMedium.font
                        color: Theme.text
                    }
                    MyCard {
                        objectName: "userMessagesPreview"
                        width: parent.width
                        height: preview.implicitHeight
                        MessageThreadPreview {
                            id: preview
                            width: parent.width
                            partnerUid: root.model.isLoading ? "" : root.model.uid
                            findByPartner: true
                        }
                    }
                    ClientScheduleListComponent { width: parent.width; model: root.model; topPadding: 8 }
                    Item {
                        width: parent.width
                        height: upcomingNarrow.item && upcomingNarrow.item.visible ? upcomingNarrow.height + 16 : 0
                        Loader {
                            id: upcomingNarrow
                            x: 8
                            y: 16
                            width: parent.width - 16
                            active: root.model.upcoming !== null
                            sourceComponent: upcomingWorkouts
                        }
                    }
                    Item {
                        width: parent.width
                        height: grid.implicitHeight + 16
                        Loader { id: grid; x: 8; y: 16; width: parent.width - 16; sourceComponent: workoutActions }
                    }
                    ClientMetaData { x: 8; width: parent.width - 16; model: root.model }
                    Text {
                        leftPadding: 16
                        topPadding: 16
                        bottomPadding: 8
                        text: Texts.coaching.clientPage.userStatistics
                        font: Theme.labelMedium.font
                        color: Theme.text
                    }
                    ClientStatisticsComponent {
                        id: narrowStatistics
                        visible: !root.model.isLoading
                        width: parent.width
                        model: root.model
                        shownFrom: flick.contentY - container.y - narrowColumn.y - narrowStatistics.y
                        shownTo: narrowStatistics.shownFrom + flick.height
                    }
                    Item { width: 1; height: 116 }
                }
            }
        }
    }

    Component {
        id: wideLayout
        Row {
            objectName: "clientPageWide"
            Component.onCompleted: root.model.loadLead()
            Item {
                width: 400
                height: parent.height
                Loader { id: wideProfile; width: parent.width - 2; sourceComponent: profileBlock }
                Item {
                    objectName: "clientChat"
                    anchors { top: wideProfile.bottom; bottom: parent.bottom }
                    width: parent.width - 2
                    BusyIndicator { anchors.centerIn: parent; visible: root.model.chatLoading; running: visible }
                    // Made over the conversation as its required model. A wide layout made anew while the
                    // window widens finds the conversation loaded already, and active from the start.
                    Loader {
                        id: chatLoader
                        anchors.fill: parent
                        active: root.model.chat !== null
                        onActiveChanged: chatLoader.show()
                        Component.onCompleted: chatLoader.show()
                        function show() {
                            if (active && item === null)
                                setSource("qrc:/qt/qml/Movara/ChatPage/MainChatThreadPage.qml", { model: root.model.chat })
                        }
                    }
                }
                Rectangle { anchors.right: parent.right; width: 2; height: parent.height; color: Theme.foreground }
            }
            Flickable {
                objectName: "clientPageMiddle"
                width: (parent.width - 400) * 3 / 5
                height: parent.height
                contentHeight: middle.implicitHeight + 16
                clip: true
                boundsBehavior: Flickable.StopAtBounds
                Column {
                    id: middle
                    x: 8
                    y: 8
                    width: parent.width - 16
                    spacing: 16
                    ClientScheduleListComponent { width: parent.width; model: root.model }
                    // Shown by the days themselves: an item in a hidden loader reads as hidden, so the loader's
                    // visibility cannot follow its item's.
                    Loader {
                        width: parent.width
                        active: root.model.upcoming !== null
                        visible: active && root.model.upcoming.hasDays
                        sourceComponent: upcomingWorkouts
                    }
                    Loader { width: parent.width; sourceComponent: workoutActions }
                    Item { width: 1; height: 200 }
                }
            }
            Item {
                width: (parent.width - 400) * 2 / 5
                height: parent.height
                Rectangle { width: 2; height: parent.height; color: Theme.foreground }
                Flickable {
                    id: sideView
                    objectName: "clientPageSide"
                    x: 2
                    width: parent.width - 2
                    height: parent.height
                    contentHeight: side.implicitHeight + 16
                    clip: true
                    boundsBehavior: Flickable.StopAtBounds
                    Column {
                        id: side
                        x: 8
                        y: 8
                        width: parent.width - 16
                        spacing: 8
                        Item {
                            objectName: "userLead"
                            visible: root.model.isAdmin
                            width: parent.width
                            height: visible ? (root.model.leadLoading ? 64 : leadItem.active ? leadItem.height + 16 : noLead.implicitHeight + 32) : 0
                            BusyIndicator { anchors.centerIn: parent; visible: root.model.leadLoading; running: visible }
                            Text {
                                id: noLead
                                x: 16
                                y: 16
                                visible: !root.model.leadLoading && !root.model.hasLead
                                text: Texts.coaching.clientPage.noLeadData
                                color: Theme.textAlpha
                                font: Theme.bodyMedium.font
                            }
                            Loader {
                                id: leadItem
                                x: 8
                                y: 8
                                width: parent.width - 16
                                active: root.model.leadItem !== null
                                sourceComponent: LeadListItem { model: root.model.leadItem }
                            }
                        }
                        ClientMetaData { width: parent.width; model: root.model }
                        ClientStatisticsComponent {
                            id: sideStatistics
                            visible: !root.model.isLoading
                            width: parent.width
                            model: root.model
                            shownFrom: sideView.contentY - side.y - sideStatistics.y
                            shownTo: sideStatistics.shownFrom + sideView.height
                        }
                        Item { width: 1; height: 100 }
                    }
                }
            }
        }
    }

    OnDemandPopup {
        id: passwordDialog
        sourceComponent: PasswordDialog {
            onProceed: (password) => root.model.loginAsUser(password)
        }
    }
    OnDemandPopup {
        id: reviewDialog
        sourceComponent: ReviewSubmissionsDialog {
            usedText: root.model.usedReviewText
            allowedText: root.model.allowedReviewText
            onSave: (text) => root.model.saveReviewSubmissions(text)
        }
    }
    OnDemandPopup {
        id: inviteDialog
        sourceComponent: InviteLinkDialog {
            onCopyRequested: (link) => root.model.copyText(link)
        }
    }
    Connections {
        target: root.model
        function onInviteLinkReady(link) {
            inviteDialog.made().inviteLink = link
            inviteDialog.open()
        }
    }
    SkeletonCover {
        objectName: "clientPageSkeleton"
        anchors.fill: body
        active: root.model.isLoading
        opacity: 0.6
    }
}
