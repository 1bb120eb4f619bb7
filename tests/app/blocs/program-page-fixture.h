#pragma once

#include "blocs/program-page.state.h"
#include "routine-page-fakes.h"
#include "support/fake-model-services.h"
#include "support/future-results.h"
#include "utils/logging.h"

#include <QPromise>
#include <QTimer>

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace movara::test_support {

/// The program page's dialogs and navigation; every step that leaves a trace is also written to `events`.
class FakeProgramUi : public FakePageUiOf<IProgramPageUi> {
public:
    using FakePageUiOf<IProgramPageUi>::showSpinner;
    std::vector<std::string> *events = nullptr;
    std::vector<std::string> successSnackbars;
    std::vector<std::string> snackbars;
    std::vector<std::string> subtitles;
    int notSignedInDialogs = 0;
    /// Run by the sign-in question; the answer is whether someone is signed in afterwards.
    std::function<bool()> signIn = [] { return false; };
    std::optional<std::vector<std::string>> picked;
    std::vector<std::string> pickerTitles;
    std::vector<SchedulePtr> closedWith;

    int showSpinner(const std::string &message, const std::string &subtitle) override
    {
        subtitles.push_back(subtitle);
        return showSpinner(message);
    }
    void showErrorMessage(const std::string &message, const std::string &error) override
    {
        errors.push_back(message + ": " + error);
    }
    void showSuccessSnackbar(const std::string &message) override { successSnackbars.push_back(message); }
    void showSnackbar(const std::string &message) override { snackbars.push_back(message); }
    QFuture<bool> showNotSignedInDialog() override
    {
        ++notSignedInDialogs;
        return QtFuture::makeReadyFuture(signIn());
    }
    QFuture<std::optional<std::vector<std::string>>> pickRoutine(const std::string &title) override
    {
        pickerTitles.push_back(title);
        return QtFuture::makeReadyFuture(picked);
    }
    void closePage(const SchedulePtr &result) override
    {
        closedWith.push_back(result);
        if (events)
            events->push_back("close page");
    }
};

/// The holders, the generator and the server functions behind a program page, as plain records.
struct ProgramPageFakes {
    test::FakeModelServices model;
    FakeProgramUi ui;
    std::vector<std::string> events;
    std::map<std::string, SchedulePtr> storedSchedules;
    std::vector<SchedulePtr> stores;
    std::map<std::string, RoutinePtr> routines;
    std::set<std::string> missing;
    std::optional<std::string> uid = std::string("alice");
    bool coachingPlatform = false;
    std::string language = "en";
    int64_t programsSaved = 0;
    std::vector<std::pair<std::string, Json>> loggedEvents;
    struct Report {
        std::string message;
        std::string error;
        bool fatal = false;
    };
    std::vector<Report> reports;
    /// Failures of the next store and delete; none stores.
    std::exception_ptr storeFailure;
    std::exception_ptr deleteFailure;
    /// The failure of storing a generated program; none stores.
    std::exception_ptr personalSaveFailure;
    /// The generator's answer; none fails "unavailable".
    std::function<QFuture<ProgramCreation::Created>(const SchedulePtr &, const Json &, std::optional<int64_t>)> generate;
    std::vector<Json> generatedFrom;
    std::vector<SchedulePtr> personalSaves;
    std::vector<Json> syncRequests;
    std::function<QFuture<Json>(const Json &)> sync = [](const Json &) {
        return QtFuture::makeReadyFuture(Json{{"changed", false}});
    };
    std::vector<ProgramPageState::ProgramAssistant> assistants;
    std::vector<LogRecord> logged;
    Logger::Subscription listener = Logger::listen([this](const LogRecord &record) { logged.push_back(record); });

    ProgramPageFakes()
    {
        ui.events = &events;
        model.now = 1717581600000; // Wednesday 2024-06-05, 10:00 UTC
    }

    /// A routine of the cache; a provisional one was made by the assistant and is not saved yet.
    void addRoutine(const std::string &id, const std::string &name, bool provisional = false)
    {
        auto routine = std::make_shared<Routine>(Routine::fromJson({{"id", id}, {"name", name}}));
        routine->isProvisional = provisional;
        routines[id] = routine;
    }

    bool wasLogged(LogLevel level, const std::string &start) const
    {
        return std::any_of(logged.begin(), logged.end(),
                           [&](const LogRecord &r) { return r.level == level && r.message.starts_with(start); });
    }

    ProgramPageState::Services services()
    {
        ProgramPageState::Services s;
        s.ui = &ui;
        // A read answers once the event loop turns, as the document store's does.
        s.getScheduleStatus = [this](const std::string &id) {
            const auto found = storedSchedules.find(id);
            auto promise = std::make_shared<QPromise<SchedulePtr>>();
            promise->start();
            QTimer::singleShot(0, [promise, schedule = found == storedSchedules.end() ? SchedulePtr() : found->second] {
                promise->addResult(schedule);
                promise->finish();
            });
            return promise->future();
        };
        s.updateScheduleStatus = [this](const SchedulePtr &schedule, bool finalize) -> QFuture<void> {
            if (storeFailure)
                return QtFuture::makeExceptionalFuture(storeFailure);
            stores.push_back(std::make_shared<SequentialSchedule>(*schedule));
            events.push_back(std::string("store ") + schedule->id.value_or("") + (finalize ? " finalized" : ""));
            return QtFuture::makeReadyFuture();
        };
        s.deleteScheduleStatus = [this](const SequentialSchedule &schedule, const std::optional<std::string> &owner) -> QFuture<void> {
            if (deleteFailure)
                return QtFuture::makeExceptionalFuture(deleteFailure);
            events.push_back("delete " + schedule.id.value_or("") + " of " + owner.value_or("nobody"));
            return QtFuture::makeReadyFuture();
        };
        s.getRoutine = [this](const std::string &id) {
            const auto found = routines.find(id);
            return QtFuture::makeReadyFuture(found == routines.end() ? RoutinePtr() : found->second);
        };
        s.getRoutineSync = [this](const std::string &id) {
            const auto found = routines.find(id);
            return found == routines.end() ? RoutinePtr() : found->second;
        };
        s.saveProvisionalRoutine = [this](const std::string &id, const std::optional<std::string> &assign) {
            events.push_back("save routine " + id + " for " + assign.value_or("nobody"));
            return QtFuture::makeReadyFuture(routines[id]);
        };
        s.missingRoutineIds = [this] { return missing; };
        s.setUnlistedRoutines = [this](const std::vector<std::string> &ids) {
            std::string joined;
            for (const auto &id : ids)
                joined += (joined.empty() ? "" : ",") + id;
            events.push_back("unlist " + joined);
            return QtFuture::makeReadyFuture();
        };
        s.createOrUpdatePersonalProgram = [this](const SchedulePtr &current, const Json &questionnaire,
                                                 std::optional<int64_t> start) -> QFuture<ProgramCreation::Created> {
            generatedFrom.push_back(questionnaire);
            if (!generate)
                return QtFuture::makeExceptionalFuture<ProgramCreation::Created>(
                    std::make_exception_ptr(std::runtime_error("unavailable")));
            return generate(current, questionnaire, start);
        };
        s.savePersonalProgram = [this](const SchedulePtr &schedule) -> QFuture<void> {
            if (personalSaveFailure)
                return QtFuture::makeExceptionalFuture(personalSaveFailure);
            personalSaves.push_back(schedule);
            return QtFuture::makeReadyFuture();
        };
        s.syncScheduleFromTemplate = [this](const Json &schedule) {
            syncRequests.push_back(schedule);
            return sync(schedule);
        };
        s.callProgramAssistant = [](const functions::ProgramAssistantRequest &) {
            return QtFuture::makeReadyFuture(AIAssistantResponse{});
        };
        s.registerProgramAssistant = [this](ProgramPageState::ProgramAssistant assistant) {
            assistants.push_back(std::move(assistant));
        };
        s.signedInUid = [this] { return uid; };
        s.isCoachingPlatform = [this] { return coachingPlatform; };
        s.languageCode = [this] { return language; };
        s.increaseProgramsSaved = [this] { return ++programsSaved; };
        s.askRatingOnProgramSaved = [] { return QtFuture::makeReadyFuture(); };
        s.logEvent = [this](const std::string &name, const Json &properties) { loggedEvents.emplace_back(name, properties); };
        s.reportCaughtException = [this](const std::string &message, const std::string &error, bool fatal) {
            reports.push_back({message, error, fatal});
        };
        s.nowMs = [this] { return model.now; };
        return s;
    }

    std::unique_ptr<ProgramPageState> make(ProgramPageState::Options options)
    {
        return std::make_unique<ProgramPageState>(services(), std::move(options));
    }

    /// A page on a copy of the schedule, loaded at once.
    std::unique_ptr<ProgramPageState> page(const Json &schedule, ProgramPageState::Options options = {})
    {
        options.originalSchedule = SequentialSchedule::fromJson(schedule);
        return make(std::move(options));
    }
};

/// One day of a schedule's JSON.
inline Json day(std::optional<std::string> routineId, Json extra = Json::object())
{
    Json entry = Json::object();
    if (routineId)
        entry["routineId"] = *routineId;
    entry.update(extra);
    return entry;
}

/// A phase of the given days.
inline Json phase(const std::string &id, const std::vector<Json> &days)
{
    return Json{{"id", id}, {"schedule", days}};
}

} // namespace movara::test_support
