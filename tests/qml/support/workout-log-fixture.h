#pragma once

#include "support/done-recorder.h"

#include "components/pages/workout-log-page/progress-photos.view-model.h"
#include "components/pages/workout-log-page/workout-log.view-model.h"

#include <QJsonDocument>
#include <QVariantMap>

namespace movara::test_support {

/// Workout logs over fakes, signed in as "athlete": a thread given in its JSON form, or only an id that
/// nothing is found for. What the log asked for is listed in `done`.
class WorkoutLogFixture : public DoneRecorder {
    Q_OBJECT
public:
    using DoneRecorder::DoneRecorder;

    /// Options: "threadId" (open by id only), "afterWorkout", "withDayActions", "uploadQueue" (a queue whose
    /// recordings the log shows uploading).
    Q_INVOKABLE movara::WorkoutLogViewModel *open(const QVariantMap &threadJson, const QVariantMap &options)
    {
        WorkoutLogInputs inputs;
        if (options.contains("threadId"))
            inputs.workoutThreadId = options.value("threadId").toString().toStdString();
        else
            inputs.workoutThread = std::make_shared<const WorkoutThread>(WorkoutThread::fromJson(
                Json::parse(QJsonDocument::fromVariant(threadJson).toJson().toStdString())));
        inputs.isAfterWorkout = options.value("afterWorkout").toBool();
        if (options.value("withDayActions").toBool()) {
            inputs.onRemoveDay = [this] { record("removeDay"); };
            inputs.onMarkCompleted = [this] { record("markCompleted"); };
            inputs.isCompleted = false;
        }
        WorkoutLogViewModel::Services s;
        s.getWorkout = [](const std::string &) { return QtFuture::makeReadyFuture(std::optional<WorkoutThread>()); };
        s.loadWorkoutExercises = [](const WorkoutThread &) { return QtFuture::makeReadyFuture(std::optional<WorkoutThread>()); };
        s.signedInUid = [] { return std::optional<std::string>("athlete"); };
        s.openRoutine = [this](const std::string &id) { record("routine " + QString::fromStdString(id)); };
        s.closePage = [this] { record("close"); };
        s.makeProgressPhotos = [](const std::string &id, const std::optional<std::string> &name, QObject *parent) {
            return new ProgressPhotosViewModel({}, id, name, parent);
        };
        s.uploadQueue = qobject_cast<IRecordingUploadQueue *>(options.value("uploadQueue").value<QObject *>());
        return new WorkoutLogViewModel(std::move(s), std::move(inputs), this);
    }
};

} // namespace movara::test_support
