#pragma once

#include "support/done-recorder.h"

#include "api/firestore/_base.h"
#include "blocs/chat-thread.state.h"
#include "components/pages/exercise-set-note.page/exercise-set-note-page.view-model.h"
#include "embedding/standard-method-codec.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QTemporaryDir>
#include <QTimer>
#include <QVariantMap>

#include <filesystem>

namespace movara::test_support {

/// Set note pages over fakes: the set "s2" of athlete "ath"'s squat entry with the given changes, viewed by
/// the given user ("ath", "coach"). What the page asked for is listed in `done`.
class SetNoteFixture : public DoneRecorder {
    Q_OBJECT
    Q_PROPERTY(QString screenshotDir READ screenshotDir CONSTANT)
public:
    using DoneRecorder::DoneRecorder;

    QString screenshotDir() const { return qEnvironmentVariable("MOVARA_SCREENSHOT_DIR"); }

    /// Options: "viewer" ("ath" by default; "coach" is a coach), "recording" (the set's video is a local recording
    /// of this many bytes, which "Trim Video" cuts to its first half), "peek", "missing" (nothing found by address),
    /// "answer" (the coach's answer "r1" with this body in the review's thread "t1"), "aiAnswer" (the answer of
    /// the AI review; without it the review is unavailable here), "presetMistakes" (the preset's mistakes; without
    /// it the exercise has no preset).
    Q_INVOKABLE movara::ExerciseSetNotePageViewModel *open(const QVariantMap &setChanges, const QVariantMap &options)
    {
        Json entry = {{"type", "BASE_EXERCISE"}, {"id", "squat"}, {"entryId", "e1"}, {"name", "Squat"}, {"createdBy", "ath"},
                      {"presetId", "squat-preset"},
                      {"sets", {{{"id", "s1"}, {"reps", 5}}, {{"id", "s2"}, {"reps", 6}}, {{"id", "s3"}, {"reps", 7}}}}};
        entry["sets"][1].update(Json::parse(QJsonDocument::fromVariant(setChanges).toJson().toStdString()));
        if (const int recording = options.value("recording").toInt(); recording > 0) {
            const QString path = m_files.filePath(QStringLiteral("recordings/set.mp4"));
            QDir().mkpath(QFileInfo(path).path());
            QFile file(path);
            if (file.open(QIODevice::WriteOnly))
                file.write(QByteArray(recording, 'v'));
            FileAttachment local = FileAttachment::fromLocalFile(path.toStdString(), "video", true);
            local.mimeType = "video/mp4";
            entry["sets"][1]["attachment"] = local.toJson();
        }
        const BaseExerciseWorkout exercise = BaseExerciseWorkout::fromJson(entry);
        ExerciseSetNotePageViewModel::Inputs inputs;
        if (options.value("missing").toBool()) {
            inputs.review.entryId = "gone";
            inputs.review.uid = "ath";
        } else {
            inputs.review.exercise = exercise;
            inputs.review.exerciseSet = exercise.sets[1];
        }
        inputs.isPeek = options.value("peek").toBool();
        const std::string answer = options.value("answer").toString().toStdString();
        if (!answer.empty()) {
            MessageThread thread;
            thread.id = "t1";
            inputs.review.messageThread = thread;
        }
        User viewer;
        viewer.uid = options.value("viewer", QStringLiteral("ath")).toString().toStdString();
        viewer.isCoach = viewer.uid == "coach";
        ExerciseSetNotePageViewModel::Services s;
        s.review.signedInUid = [uid = viewer.uid] { return std::optional<std::string>(uid); };
        s.review.fetchExerciseEntry = [](const std::string &, const std::string &) {
            return QtFuture::makeReadyFuture(std::optional<BaseExerciseWorkout>());
        };
        // "task": the set's AI task document, delivered once the page is made.
        const QVariant task = options.value("task");
        s.review.listenDocument = [task](const std::string &path, ExerciseReviewState::DocumentListener onData) {
            if (task.isValid() && path.starts_with("AiAssistantTasks/")) {
                const Json data = Json::parse(QJsonDocument::fromVariant(task).toJson().toStdString());
                QTimer::singleShot(0, [onData, data] { onData(data); });
            }
            return firestore::silentListener();
        };
        s.review.isCoach = [viewer] { return viewer.isCoach.value_or(false); };
        s.review.storageDownloadUrl = [](const std::string &path) { return QtFuture::makeReadyFuture("http://127.0.0.1:9/" + path); };
        s.review.nowMs = [] { return int64_t(1'767'225'600'000); };
        const QVariant aiAnswer = options.value("aiAnswer");
        s.review.callFunction = [this, aiAnswer](const std::string &name, const Json &) {
            record("call " + QString::fromStdString(name));
            if (name == "reviewVideoExercise" && aiAnswer.isValid())
                return QtFuture::makeReadyFuture(Json::parse(QJsonDocument::fromVariant(aiAnswer).toJson().toStdString()));
            return QtFuture::makeExceptionalFuture<Json>(std::make_exception_ptr(embedding::PlatformException(
                "unavailable", name == "runPoseEstimation" ? "Pose estimation is not available on this machine: no pose model is installed."
                                                           : "AI video review is not set up on this machine.")));
        };
        const QVariant presetMistakes = options.value("presetMistakes");
        s.review.getPreset = [presetMistakes](const std::string &id) {
            if (!presetMistakes.isValid())
                return QtFuture::makeReadyFuture(std::shared_ptr<ExercisePreset>());
            Json preset = {{"id", id}, {"name", "Squat"},
                           {"commonMistakes", Json::parse(QJsonDocument::fromVariant(presetMistakes).toJson().toStdString())}};
            return QtFuture::makeReadyFuture(std::make_shared<ExercisePreset>(ExercisePreset::fromJson(preset)));
        };
        s.signedInUser = [viewer] { return std::optional<User>(viewer); };
        s.fileExists = [](const FileAttachment::LocalFile &file) {
            std::error_code ignored;
            return std::filesystem::is_regular_file(file, ignored);
        };
        s.removeLocalFile = [](const FileAttachment::LocalFile &file) {
            std::error_code ignored;
            std::filesystem::remove(file, ignored);
        };
        // The trimming page stands in as a cut to the video's first half.
        s.review.editVideo = [this](const PickedVideo &video) {
            QByteArray bytes = video.bytes.value_or(QByteArray());
            if (video.path) {
                QFile file(QString::fromStdString(*video.path));
                if (file.open(QIODevice::ReadOnly))
                    bytes = file.readAll();
            }
            record(QStringLiteral("trim ") + QString::number(bytes.size()));
            return QtFuture::makeReadyFuture(std::optional<EditedVideo>(EditedVideo{bytes.left(bytes.size() / 2), "submission_edit_1.mp4"}));
        };
        s.setRecordingsFolder = m_files.filePath(QStringLiteral("set-recordings"));
        s.editedVideosFolder = m_files.filePath(QStringLiteral("edited-videos"));
        s.nowMs = [] { return qint64(1'767'225'600'000); };
        s.openWorkoutLog = [this](const std::string &id) { record("workout log " + QString::fromStdString(id)); };
        s.closePage = [this] { record("close"); };
        s.makeChatThreadState = [answer](const MessageThread &thread, const std::optional<Message> &, QObject *parent) {
            ChatThreadState::Services chat;
            chat.signedInUid = [] { return std::optional<std::string>("ath"); };
            chat.signedInIsCoach = [] { return false; };
            chat.signedInIsAdmin = [] { return false; };
            chat.listenMessages = [answer](const std::string &, const firestore::MessageWindow &, ChatThreadState::MessagesListener onChange) {
                Message reply("coach");
                reply.id = "r1";
                reply.body = answer;
                reply.sendAt = 1'767'225'600'000;
                onChange({reply});
                return firestore::silentListener();
            };
            chat.getUser = [](const std::string &) { return QtFuture::makeReadyFuture(std::optional<User>()); };
            return new ChatThreadState(thread, {}, chat, parent);
        };
        return new ExerciseSetNotePageViewModel(std::move(s), std::move(inputs), this);
    }

    /// The size of a file in bytes; -1 when there is none.
    Q_INVOKABLE qint64 fileSize(const QString &path) const
    {
        const QFileInfo file(path);
        return file.isFile() ? file.size() : -1;
    }

private:
    QTemporaryDir m_files;
};

} // namespace movara::test_support
