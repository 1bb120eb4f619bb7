#include "api/analytics-logging.h"

#include "api/backend-clients.h"


namespace movara::analytics {

namespace {

/// One guarded call: its failure is only logged, with the text given.
QFuture<void> guarded(const ServiceChannel *service, const std::string &method, const Json &arguments,
                      const std::string &failureText, LogLevel level = LogLevel::severe)
{
    if (!service)
        return QtFuture::makeReadyFuture();
    QFuture<void> sent;
    try {
        sent = service->send(method, arguments);
    } catch (const std::exception &error) {
        log().log(level, failureText + "\n" + error.what());
        return QtFuture::makeReadyFuture();
    }
    return sent.onFailed([failureText, level](const std::exception &error) {
        log().log(level, failureText + "\n" + error.what());
    });
}

const BackendClients &services()
{
    return backendClients();
}

void fire(const std::string &name, const Json &properties = Json::object())
{
    logEvent(name, properties);
}

} // namespace

QFuture<void> logEvent(const std::string &name, const Json &properties)
{
    guarded(services().productAnalytics, "track", Json{{"event", name}, {"properties", properties}},
            "Caught Exception reporting to mixpanel: " + name);
    return guarded(services().hostedAnalytics, "logEvent", Json{{"name", name}, {"parameters", properties}},
                   "Caught Exception reporting to analytics: " + name)
        .then([name, properties]() {
            guarded(services().sessionAnalytics, "capture", Json{{"eventName", name}, {"properties", properties}},
                    "Caught Exception reporting to posthog: " + name);
            guarded(services().crashReporting, "log", Json{{"message", name}},
                    "Caught Exception reporting to crashlytics: " + name);
        });
}

void flushAnalytics()
{
    guarded(services().productAnalytics, "flush", Json::object(), "Caught Exception flushing mixpanel");
    guarded(services().sessionAnalytics, "flush", Json::object(), "Caught Exception flushing posthog");
}

void sendTestEvent()
{
    const ServiceChannel *session = services().sessionAnalytics;
    if (!session)
        return;
    guarded(session, "capture", Json{{"eventName", "Test Event"}, {"properties", Json::object()}},
            "Caught Exception reporting to posthog: Test Event")
        .then([] { guarded(services().sessionAnalytics, "flush", Json::object(), "Caught Exception flushing posthog"); });
}

void logPersonalProgramCreated() { fire("Personal Program Created"); }
void logPersonalProgramUpdated() { fire("Personal Program Updated"); }
void logPersonalProgramSaved() { fire("Personal Program Saved"); }
void logStartedQuestionnaire() { fire("Started Questionnaire"); }
void logStartedWorkoutGeneration() { fire("Started Workout Generation"); }
void logEmailSubmitted() { fire("Email Submitted"); }

void logSavedRoutine(const std::string &routineId, const std::string &routineName)
{
    fire("Saved Routine", Json{{"routineId", routineId}, {"routineName", routineName}});
}

namespace {

/// The properties every workout event names the workout by; a missing value is sent as "".
Json workoutIdentity(const Workout &workout)
{
    return Json{{"routineId", workout.routineId.value_or("")},
                {"routineName", workout.routineName.value_or("")},
                {"workoutId", workout.id},
                {"workoutName", workout.getName()}};
}

Json workoutEnd(const Workout &workout)
{
    Json properties = workoutIdentity(workout);
    // A workout stopped before it finished has no duration yet; a difference against a missing time would
    // report a negative or epoch-sized duration.
    properties["workoutDuration"] =
        workout.finishedAt && workout.startedAt ? *workout.finishedAt - *workout.startedAt : int64_t{0};
    return properties;
}

} // namespace

void logWorkoutStarted(const Workout &workout)
{
    Json properties = workoutIdentity(workout);
    properties["workoutType"] = enumToWire(kWorkoutTypeWire, workout.workoutType);
    properties["cardioType"] = workout.cardioType ? enumToWire(kCardioTypeWire, *workout.cardioType) : "";
    fire("Workout Started", properties);
}

void logWorkoutStopped(const Workout &workout)
{
    fire("Workout Stopped", workoutEnd(workout));
}

void logWorkoutFinished(const Workout &workout)
{
    fire("Workout Finished", workoutEnd(workout));
}

void logQuestionnairePageShown(const std::optional<std::string> &pageName)
{
    if (pageName)
        fire(*pageName + " shown");
}

void logQuestionnairePageAnswer(const std::optional<std::string> &pageName)
{
    if (pageName)
        fire(*pageName + " answered");
}

void logFinishedQuestionnaire(const Json &answers)
{
    fire("Finished Questionnaire", answers);
}

void logPresentLandingPage()
{
    log().info("Present Landing Page");
    fire("Present Landing Page");
}

void logReviewDialogPresented(const Json &properties)
{
    fire("Review Dialog Presented", properties);
}

void logReviewDialogNotPresented(const Json &properties)
{
    fire("Review Dialog Not Presented", properties);
}

QFuture<void> logUserSignup(const std::string &signUpMethod)
{
    const std::string failure = "Caught Exception reporting User Signed Up";
    const Json properties{{"signUpMethod", signUpMethod}};
    guarded(services().productAnalytics, "track", Json{{"event", "User Signed Up"}, {"properties", properties}}, failure);
    guarded(services().sessionAnalytics, "capture", Json{{"eventName", "User Signed Up"}, {"properties", properties}}, failure);
    auto hosted = guarded(services().hostedAnalytics, "logSignUp", Json{{"signUpMethod", signUpMethod}}, failure);
    guarded(services().crashReporting, "log", Json{{"message", "User Signed Up: " + signUpMethod}}, failure);
    return hosted;
}

QFuture<void> logUserLoggedIn()
{
    const std::string failure = "Caught Exception reporting User Logged In";
    guarded(services().productAnalytics, "track", Json{{"event", "User Logged In"}, {"properties", Json::object()}}, failure);
    guarded(services().sessionAnalytics, "capture", Json{{"eventName", "User Logged In"}, {"properties", Json::object()}}, failure);
    return guarded(services().hostedAnalytics, "logLogin", Json::object(), failure).then([failure]() {
        guarded(services().crashReporting, "log", Json{{"message", "User Logged In"}}, failure);
    });
}

void setAnalyticsUserId(const std::optional<std::string> &userId, const std::optional<std::string> &email)
{
    services().hostedAnalytics->send("setUserId", Json{{"id", userId ? Json(*userId) : Json()}});
    if (!userId)
        return;
    if (services().crashReporting)
        services().crashReporting->send("setUserIdentifier", Json{{"identifier", *userId}});
    if (services().productAnalytics)
        services().productAnalytics->send("identify", Json{{"distinctId", *userId}});
    if (email) {
        if (services().crashReporting)
            services().crashReporting->send("setCustomKey", Json{{"key", "email"}, {"value", *email}});
        if (services().productAnalytics)
            services().productAnalytics->send("peopleSet", Json{{"property", "$email"}, {"value", *email}});
    }
    if (services().sessionAnalytics)
        services().sessionAnalytics->send("identify", Json{{"distinctId", *userId}, {"userProperties", {{"email", email.value_or("")}}}});
}

void setAnalyticsUserProperty(const std::string &name, const std::optional<std::string> &userId,
                              const std::optional<std::string> &value)
{
    const Json propertyValue = value ? Json(*value) : Json();
    if (services().productAnalytics)
        services().productAnalytics->send("registerSuperProperties", Json{{"properties", {{name, propertyValue}}}});
    services().hostedAnalytics->send("setUserProperty", Json{{"name", name}, {"value", propertyValue}});
    if (userId && value)
        guarded(services().sessionAnalytics, "identify",
                Json{{"distinctId", *userId}, {"userPropertiesSetOnce", {{name, *value}}}},
                "Caught Exception setting posthog user property: " + name);
}

QFuture<void> setAnalyticsDefaultParameters(const std::string &appIdName)
{
    return guarded(services().hostedAnalytics, "setDefaultEventParameters",
                   Json{{"parameters", {{"app_id", "MovaraAppId." + appIdName}, {"app_platform", "macos"}}}},
                   "Caught Exception setting default analytics parameters", LogLevel::info);
}

void setAnalyticsDebugging(bool enabled)
{
    services().hostedAnalytics->send("setAnalyticsCollectionEnabled", Json{{"enabled", enabled}});
}

QFuture<void> reportCaughtException(const std::string &message, const std::string &error,
                                    const std::string &stackTrace, bool fatal)
{
    const std::string failure = "Caught Exception reporting to crashlytics: " + message;
    guarded(services().crashReporting, "log", Json{{"message", "Caught Exception: " + message}}, failure);
    guarded(services().productAnalytics, "track", Json{{"event", "Caught Exception: " + message}, {"properties", Json::object()}},
            "Caught Exception reporting to mixpanel: " + message);
    guarded(services().sessionAnalytics, "capture",
            Json{{"eventName", "Caught Exception"},
                 {"properties",
                  {{"message", message}, {"error", error}, {"stackTrace", stackTrace}, {"fatal", fatal ? "true" : "false"}}}},
            "Caught Exception reporting to posthog: " + message);
    return guarded(services().crashReporting, "recordError",
                   Json{{"error", error}, {"stackTrace", stackTrace}, {"fatal", fatal}}, failure);
}

void logScreenView(const std::string &screenName)
{
    const std::string failure = "Caught Exception reporting the screen " + screenName;
    guarded(services().hostedAnalytics, "logScreenView", Json{{"screenName", screenName}}, failure, LogLevel::info);
    guarded(services().sessionAnalytics, "screen", Json{{"screenName", screenName}}, failure, LogLevel::info);
    guarded(services().crashReporting, "log", Json{{"message", "Navigation: " + screenName}}, failure, LogLevel::info);
}

void logCrashlyticsEvent()
{
    guarded(services().crashReporting, "log", Json{{"message", "Updating Program"}},
            "Caught Exception reporting to crashlytics: Updating Program");
}

void reportErrorSaved(const std::string &errorId)
{
    guarded(services().productAnalytics, "track", Json{{"event", "Error Saved"}, {"properties", {{"errorId", errorId}}}},
            "error tracking error saved");
    guarded(services().crashReporting, "log", Json{{"message", "Error Saved: " + errorId}}, "error logging error saved");
}

} // namespace movara::analytics
