#pragma once

#include "models/content/routine-workout/workout.model.h"
#include "models/json.h"
#include "utils/logging.h"
#include "utils/measured-future.h"

#include <QDateTime>
#include <QFuture>

#include <optional>
#include <string>

// The one place that talks to the analytics and crash-reporting services for events: logEvent fans an
// event out to each of them in a fixed order, each call guarded on its own, so a failing service never
// disturbs the app.
namespace movara::analytics {

/// Product analytics (when present), hosted analytics (waited for), session analytics (when present),
/// then the crash log. Completes once the hosted analytics service has the event.
QFuture<void> logEvent(const std::string &name, const Json &properties = Json::object());

/// Asks the product and session analytics services, where start-up made them, to send their queued events
/// now.
void flushAnalytics();
/// Records "Test Event" on the session analytics service, where start-up made it, and flushes it.
void sendTestEvent();

void logPersonalProgramCreated();
void logPersonalProgramUpdated();
void logPersonalProgramSaved();
void logSavedRoutine(const std::string &routineId, const std::string &routineName);
void logWorkoutStarted(const Workout &workout);
/// With the workout's duration: finish minus start, 0 while either is missing.
void logWorkoutStopped(const Workout &workout);
void logWorkoutFinished(const Workout &workout);
void logStartedQuestionnaire();
void logStartedWorkoutGeneration();
/// Nothing when the page name is none.
void logQuestionnairePageShown(const std::optional<std::string> &pageName);
void logQuestionnairePageAnswer(const std::optional<std::string> &pageName);
void logFinishedQuestionnaire(const Json &answers);
void logEmailSubmitted();
void logPresentLandingPage();
void logReviewDialogPresented(const Json &properties);
void logReviewDialogNotPresented(const Json &properties);

QFuture<void> logUserSignup(const std::string &signUpMethod);
QFuture<void> logUserLoggedIn();

/// None clears the hosted analytics user and touches nothing else.
void setAnalyticsUserId(const std::optional<std::string> &userId, const std::optional<std::string> &email);
void setAnalyticsUserProperty(const std::string &name, const std::optional<std::string> &userId,
                              const std::optional<std::string> &value);
/// appIdName is the edition value's name (the text after "MovaraAppId.").
QFuture<void> setAnalyticsDefaultParameters(const std::string &appIdName);
void setAnalyticsDebugging(bool enabled);

QFuture<void> reportCaughtException(const std::string &message, const std::string &error,
                                    const std::string &stackTrace, bool fatal);
void logCrashlyticsEvent();
/// Tells product analytics (when it is set up) and the crash-reporting log about a saved error report;
/// each failure is only logged.
void reportErrorSaved(const std::string &errorId);
/// A page shown by the router: a screen view for hosted and session analytics and a navigation
/// breadcrumb for crash reports.
void logScreenView(const std::string &screenName);

} // namespace movara::analytics
