import QtQuick
import Movara.Shared
import Movara.Texts
import Movara.ContentCards
import Movara.ProfilePage

// The profile tab: the signed-in user with the account menu, the dashboards the roles open, the way into the
// community, then the nutrition card, programs, goal journeys, message threads and workouts in one column
// below 1200 pixels and two from there.
Rectangle {
    id: root
    required property ProfilePageViewModel model
    required property ProfileSettingsMenuViewModel accountMenu
    // The window's width decides; views in tests pass their own.
    property real windowWidth: root.Window.width
    readonly property bool twoColumns: root.model.usesTwoColumns(root.windowWidth)

    objectName: "profilePage"
    color: Theme.background00

    Connections {
        target: ContentLinks
        function onSchedulesChanged() { root.model.refresh() }
    }

    ResponsiveAppBar {
        id: appBar
        anchors { left: parent.left; right: parent.right; top: parent.top }
        title: Texts.app.profilePage.title
        windowWidth: root.windowWidth
    }

    Flickable {
        id: body
        objectName: "profileBody"
        anchors { left: parent.left; right: parent.right; top: appBar.bottom; bottom: parent.bottom }
        contentHeight: container.implicitHeight
        clip: true
        boundsBehavior: Flickable.StopAtBounds

        ResponsiveContainer {
            id: container
            width: body.width
            Column {
                id: column
                spacing: Theme.spacing.l
                topPadding: Theme.spacing.l
                bottomPadding: 100

                ProfileHeader {
                    x: Theme.spacing.l
                    width: column.width - 2 * Theme.spacing.l
                    model: root.model
                    accountMenu: root.accountMenu
                }
                KitFilledButton {
                    objectName: "affiliateDashboardButton"
                    x: Theme.spacing.l
                    width: column.width - 2 * Theme.spacing.l
                    visible: root.model.showsAffiliateDashboard
                    text: Texts.app.profilePage.affiliateDashboard
                    onClicked: root.model.openAffiliateDashboard()
                }
                KitFilledButton {
                    objectName: "moderatorDashboardButton"
                    x: Theme.spacing.l
                    width: column.width - 2 * Theme.spacing.l
                    visible: root.model.showsModeratorDashboard
                    text: Texts.app.profilePage.moderatorDashboard
                    onClicked: root.model.openModeratorDashboard()
                }
                ProfileLinkCard {
                    objectName: "coachingDashboardCard"
                    x: Theme.spacing.l
                    width: column.width - 2 * Theme.spacing.l
                    visible: root.model.showsCoachingDashboard
                    iconName: "sports"
                    title: Texts.app.profilePage.coachingDashboard
                    subtitle: root.model.organizationName
                    subtitleObjectName: "organizationName"
                    onTapped: root.model.openCoachingDashboard()
                }
                ProfileLinkCard {
                    objectName: "communityCard"
                    x: Theme.spacing.l
                    width: column.width - 2 * Theme.spacing.l
                    visible: root.model.showsCommunity
                    iconName: "forum"
                    title: Texts.app.navigation.community
                    onTapped: root.model.openCommunity()
                }

                // One column below 1200 pixels; from there two of equal width, 16 pixels apart.
                Item {
                    id: sections
                    objectName: "profileSections"
                    x: Theme.spacing.l
                    width: column.width - 2 * Theme.spacing.l
                    implicitHeight: root.twoColumns ? Math.max(left.implicitHeight, right.implicitHeight)
                                                    : left.implicitHeight + Theme.spacing.l + right.implicitHeight

                    Column {
                        id: left
                        objectName: "leftColumn"
                        width: root.twoColumns ? (sections.width - 16) / 2 : sections.width
                        spacing: Theme.spacing.l
                        NutritionCard {
                            width: parent.width
                            visible: root.model.showsNutrition
                            model: root.model
                        }
                        ProgramsSection {
                            width: parent.width
                            model: root.model
                        }
                        Column {
                            objectName: "goalJourneys"
                            width: parent.width
                            spacing: Theme.spacing.s
                            visible: root.model.showsGoalJourneysIn(root.twoColumns)
                            Heading2 { text: Texts.program.exerciseJourneys }
                            GoalJourneyList { width: parent.width; journeys: root.model.goalJourneys }
                        }
                    }
                    Column {
                        id: right
                        objectName: "rightColumn"
                        x: root.twoColumns ? left.width + 16 : 0
                        y: root.twoColumns ? 0 : left.implicitHeight + Theme.spacing.l
                        width: left.width
                        spacing: Theme.spacing.l
                        ThreadPreviewList {
                            objectName: "messageThreads"
                            width: parent.width
                            margin: 0
                            hidden: !root.twoColumns
                            showEmptyState: Messaging.isCoachingPlatform
                        }
                        WorkoutsSection {
                            width: parent.width
                            visible: root.model.showsWorkouts
                            model: root.model
                        }
                        FavoritesSection {
                            width: parent.width
                            visible: root.model.showsFavorites
                            model: root.model
                        }
                    }
                }
            }
        }
    }
}
