import QtQuick
import Movara.Shared
import Movara.Texts
import Movara.HomePage

// Today's workout or rest day, the caller's extra views, and the next training days. Nothing at all
// without days.
Column {
    id: root
    required property HomePageUpcomingWorkoutsComponent model
    /// Views between today's section and the upcoming days; none by default.
    property Component extraContent: null

    objectName: "upcomingWorkouts"
    visible: root.model.hasDays
    spacing: Theme.spacing.s

    // Most days are no rest day: the card is made only for one.
    Loader {
        active: root.model.showsRestDay
        visible: active
        width: root.width
        sourceComponent: RestDayCard { isToday: true }
    }

    // Today's section, made only for a day that has routines.
    Loader {
        active: root.model.showsToday
        visible: active
        width: root.width
        sourceComponent: Column {
            spacing: root.spacing
            Text {
                objectName: "todayHeader"
                topPadding: Theme.spacing.s
                text: root.model.todayTitle
                font: Theme.labelLarge.font
                color: Theme.primaryAccent
            }
            MyCard {
                objectName: "todayCard"
                width: root.width
                height: todayColumn.implicitHeight
                Column {
                    id: todayColumn
                    width: parent.width
                    Repeater {
                        model: root.model.todayCards
                        delegate: UpcomingWorkoutCard {
                            required property var modelData
                            required property int index
                            width: todayColumn.width
                            model: modelData
                            last: index === root.model.todayCards.length - 1
                        }
                    }
                }
            }
        }
    }

    Loader {
        objectName: "upcomingExtras"
        active: root.extraContent !== null
        visible: active
        width: root.width
        sourceComponent: root.extraContent
    }

    SectionHeader {
        objectName: "upcomingHeader"
        width: root.width
        text: Texts.program.upcomingWorkouts
    }
    MyCard {
        objectName: "upcomingCard"
        width: root.width
        height: Math.max(upcomingColumn.implicitHeight, Theme.spacing.l)
        Column {
            id: upcomingColumn
            width: parent.width
            Repeater {
                model: root.model.upcomingCards
                delegate: UpcomingWorkoutCard {
                    required property var modelData
                    required property int index
                    width: upcomingColumn.width
                    model: modelData
                    last: index === root.model.upcomingCards.length - 1
                }
            }
        }
    }
}
