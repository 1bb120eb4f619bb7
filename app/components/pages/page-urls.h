#pragma once

#include <QUrl>

// The views of the pages that more than their own family opens by address: the family's page builder, and
// the App's warm-up of the pages a user opens next (PageWarmUp).

namespace movara {

inline QUrl routinePageUrl()
{
    return QUrl(QStringLiteral("qrc:/qt/qml/Movara/RoutinePage/RoutinePage.qml"));
}

inline QUrl workoutPageUrl()
{
    return QUrl(QStringLiteral("qrc:/qt/qml/Movara/WorkoutPage/WorkoutPage.qml"));
}

inline QUrl workoutLogPageUrl()
{
    return QUrl(QStringLiteral("qrc:/qt/qml/Movara/WorkoutLogPage/WorkoutLogPage.qml"));
}

inline QUrl exerciseStatisticsPageUrl()
{
    return QUrl(QStringLiteral("qrc:/qt/qml/Movara/BaseExerciseStatisitcsPage/BaseExerciseStatisticsPage.qml"));
}

inline QUrl programPageUrl()
{
    return QUrl(QStringLiteral("qrc:/qt/qml/Movara/ProgramPage/ProgramPage.qml"));
}

inline QUrl schedulePageUrl()
{
    return QUrl(QStringLiteral("qrc:/qt/qml/Movara/ManageSchedulePage/SchedulePage.qml"));
}

inline QUrl chatThreadPageUrl()
{
    return QUrl(QStringLiteral("qrc:/qt/qml/Movara/ChatPage/MainChatThreadPage.qml"));
}

inline QUrl lectureListPageUrl()
{
    return QUrl(QStringLiteral("qrc:/qt/qml/Movara/Knowledge/LectureListPage.qml"));
}

inline QUrl coachingNavigationPageUrl()
{
    return QUrl(QStringLiteral("qrc:/qt/qml/Movara/CoachDashboard/CoachingNavigationPage.qml"));
}

inline QUrl coachClientPageUrl()
{
    return QUrl(QStringLiteral("qrc:/qt/qml/Movara/CoachDashboard/CoachClientPage.qml"));
}

} // namespace movara
