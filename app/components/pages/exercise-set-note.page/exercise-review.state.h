#pragma once

#include "api/storage.h"
#include "components/shared/media/video-edit.rules.h"
#include "models/ai-assistant-task.model.h"
#include "models/content/routine-workout/exercises/exercise-meta/exercise-preset.model.h"
#include "models/content/routine-workout/exercises/exercise-workout/base-exercise-workout.model.h"
#include "models/message-thread.model.h"
#include "models/message.model.h"
#include "sdk/document-database.h"

#include <QFuture>
#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <string>

namespace movara {

class CommonDialogs;

/// The review of one recorded set, one per open set note page: loads the entry (or the thread and the
/// submission message it lacks), listens to the entry and to the set's AI task, marks the coach's closed
/// review as seen for the athlete, and holds which video is on screen with its in-memory copy.
class ExerciseReviewState : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The set note page makes its review state.")
    Q_PROPERTY(bool isLoading READ isLoading NOTIFY changed)
    Q_PROPERTY(bool showAnnotatedVideo READ showAnnotatedVideo NOTIFY changed)
    Q_PROPERTY(bool isLoadingAnnotatedVideo READ isLoadingAnnotatedVideo NOTIFY changed)
    Q_PROPERTY(bool hasAnnotatedVideo READ hasAnnotatedVideo NOTIFY changed)
    /// The running pose estimation's line ("annotating (42%)"); empty while none runs.
    Q_PROPERTY(QString poseTaskStatusText READ poseTaskStatusText NOTIFY changed)
    /// The task's progress from 0 to 1, or -1 when it reports none.
    Q_PROPERTY(double poseTaskProgress READ poseTaskProgress NOTIFY changed)
    Q_PROPERTY(bool isAnalyzingVideo READ isAnalyzingVideo NOTIFY changed)
    /// Why the last AI review failed; empty after a success and while one runs.
    Q_PROPERTY(QString reviewError READ reviewError NOTIFY changed)
    Q_PROPERTY(bool isRunningPoseEstimation READ isRunningPoseEstimation NOTIFY changed)
    /// Why the last pose estimation did not run (this machine has no pose model); empty otherwise.
    Q_PROPERTY(QString poseError READ poseError NOTIFY changed)
    Q_PROPERTY(bool isAnnotatingImages READ isAnnotatingImages NOTIFY changed)
    Q_PROPERTY(bool isLoadingMistakes READ isLoadingMistakes NOTIFY changed)
public:
    struct Inputs {
        std::optional<std::string> entryId;
        std::optional<std::string> setId;
        /// The athlete who owns the entry.
        std::optional<std::string> uid;
        std::optional<BaseExerciseWorkout> exercise;
        std::optional<ExerciseSet> exerciseSet;
        std::optional<MessageThread> messageThread;
        std::optional<Message> submissionMessage;
    };

    using DocumentListener = std::function<void(const std::optional<Json> &data)>;

    struct Services {
        std::function<std::optional<std::string>()> signedInUid;
        std::function<QFuture<std::optional<BaseExerciseWorkout>>(const std::string &uid, const std::string &entryId)>
            fetchExerciseEntry;
        std::function<QFuture<std::optional<MessageThread>>(const std::string &threadId)> getMessageThread;
        std::function<QFuture<std::optional<Message>>(const std::string &messageId, const std::string &threadId)>
            getSingleMessage;
        /// Every snapshot of a document: its data, none while it does not exist.
        std::function<std::unique_ptr<ListenerRegistration>(const std::string &path, DocumentListener)> listenDocument;
        /// Sets "feedbackSeenAt" of the one set in the entry's "sets" in a single write of the store, so that a
        /// change of another set made meanwhile is kept.
        std::function<QFuture<void>(const std::string &owner, const std::string &entryId, const std::string &setId,
                                    int64_t seenAtMs)>
            markSetFeedbackSeen;
        /// The download address of a storage path.
        std::function<QFuture<std::string>(const std::string &storagePath)> storageDownloadUrl;
        /// The body of a GET of the address; none for any status other than 200.
        std::function<QFuture<std::optional<QByteArray>>(const std::string &url)> httpGet;
        std::function<QFuture<std::optional<media::InMemoryFile>>(const FileAttachment &)> downloadAttachment;
        /// Saves bytes to a file that the user picks: the one allowed extension and the suggested name.
        std::function<QFuture<void>(const QString &extension, const QByteArray &bytes, const QString &suggestedName)>
            saveFile;
        std::function<int64_t()> nowMs;
        CommonDialogs *dialogs = nullptr;
        /// A callable function of the back end by name.
        std::function<QFuture<Json>(const std::string &name, const Json &request)> callFunction;
        /// The signed-in user's coach flag; false when nobody is signed in.
        std::function<bool()> isCoach;
        std::function<std::optional<std::string>()> organizationId;
        /// The language code of the App's locale.
        std::function<std::string()> locale;
        /// The bytes of a file inside the App's own folders; none for a missing file or one elsewhere.
        std::function<std::optional<QByteArray>(const std::filesystem::path &file)> readOwnFile;
        std::function<QFuture<std::optional<std::string>>(const FileAttachment &)> resolvePlaybackUrl;
        std::function<void(const std::string &name, const Json &properties)> logEvent;
        /// The catalogue preset by id, from the preset cache; none when there is no such preset.
        std::function<QFuture<std::shared_ptr<ExercisePreset>>(const std::string &id)> getPreset;
        /// Writes the preset to the database and the cache.
        std::function<QFuture<void>(const ExercisePreset &preset)> addOrUpdatePreset;
        /// A snack bar: a success, or an error when error is true.
        std::function<void(const QString &text, bool error)> showSnackbar;
        /// The trimming page on a video; its rendered video, or none when it was left.
        std::function<QFuture<std::optional<EditedVideo>>(const PickedVideo &video)> editVideo;
    };

    /// The coach's reply form, which AI results fill; absent outside the coach's review.
    struct ReplyForm {
        std::function<void(const std::string &text)> setMessageText;
        std::function<void(const FileAttachment &attachment)> addAttachment;
    };

    ExerciseReviewState(Services services, Inputs inputs, QObject *parent = nullptr);
    /// Ends both listeners; work still running finishes without telling anyone.
    ~ExerciseReviewState() override;

    bool isLoading() const { return m_isLoading; }
    bool showAnnotatedVideo() const { return m_showAnnotatedVideo; }
    bool isLoadingAnnotatedVideo() const { return m_isLoadingAnnotatedVideo; }
    /// True also for an empty "annotatedVideoPath": the map names the video, even if not where it is.
    bool hasAnnotatedVideo() const;
    QString poseTaskStatusText() const;
    double poseTaskProgress() const;

    const std::optional<BaseExerciseWorkout> &exercise() const { return m_exercise; }
    /// The reviewed set; the page changes it in place (note, attachment, submission fields).
    std::optional<ExerciseSet> &exerciseSet() { return m_set; }
    const std::optional<ExerciseSet> &exerciseSet() const { return m_set; }
    /// The exercise with the reviewed set written back into its list, as the entry is stored.
    std::optional<BaseExerciseWorkout> exerciseWithSet() const;
    /// Replaces the exercise (a deleted video changes its recording flag).
    void setExercise(BaseExerciseWorkout exercise) { m_exercise = std::move(exercise); }
    const std::optional<MessageThread> &messageThread() const { return m_messageThread; }
    const std::optional<Message> &submissionMessage() const { return m_submissionMessage; }
    const std::optional<AiAssistantTask> &task() const { return m_task; }
    const std::optional<Json> &poseEstimation() const { return m_poseEstimation; }
    const std::optional<std::string> &annotatedVideoUrl() const { return m_annotatedVideoUrl; }
    const std::optional<media::InMemoryFile> &activeVideoFile() const { return m_activeVideoFile; }
    const std::vector<CommonMistake> &classifiedMistakes() const { return m_classifiedMistakes; }
    /// Whether the set is under an AI review call.
    bool isAnalyzingVideo() const { return m_isAnalyzingVideo; }
    QString reviewError() const { return m_reviewError; }
    bool isRunningPoseEstimation() const { return m_isRunningPoseEstimation; }
    QString poseError() const { return m_poseError; }
    /// The set's task is drawing annotated images.
    bool isAnnotatingImages() const;
    const std::optional<Json> &annotatedSnapshots() const { return m_annotatedSnapshots; }
    /// The candidate mistakes of the review with their selection.
    const std::vector<CommonMistake> &availableMistakes() const { return m_availableMistakes; }
    std::vector<CommonMistake> selectedMistakes() const;
    void setReplyForm(ReplyForm form) { m_replyForm = std::move(form); }
    bool isLoadingMistakes() const { return m_isLoadingMistakes; }
    /// Why the preset's mistakes could not be read; empty otherwise.
    QString mistakesError() const { return m_mistakesError; }
    const std::optional<ExercisePreset> &exercisePreset() const { return m_exercisePreset; }
    bool isExpanded(const std::string &mistakeId) const { return m_expandedMistakeIds.contains(mistakeId); }

    /// Builds the candidates: copies of the preset's mistakes, marked when classified, then the classified
    /// mistakes the preset does not know.
    void fetchAvailableMistakes();
    /// Flips the selection of the first candidate with the id.
    void toggleMistake(const std::string &mistakeId);
    void toggleExpanded(const std::string &mistakeId);
    /// Appends the mistake selected.
    void addMistake(CommonMistake mistake);
    /// Appends a copy of the mistake to the exercise's preset and saves it; says how it went in a snack bar.
    QFuture<void> saveMistakeToPreset(const CommonMistake &mistake);
    /// The download address of a stored image or video.
    QFuture<std::string> downloadUrlOf(const std::string &storagePath) const { return m_services.storageDownloadUrl(storagePath); }
    /// "{entryId}#{setId}", the name of the set's AI task document.
    std::optional<std::string> taskId() const;

    /// Switches between the recording and the pose-overlay video; the in-memory copy belonged to the other one.
    Q_INVOKABLE void toggleAnnotatedVideo();
    /// Saves the video on screen to a file the user picks.
    Q_INVOKABLE void onDownloadVideo();
    /// Opens the trimming page on the video on screen (downloaded first when no copy is held); the edited
    /// video goes to `onEdited`, nothing when the page was left without one.
    void onVideoEdited(std::function<void(const EditedVideo &video)> onEdited);
    /// Tells the views that the set changed.
    void notifyListeners() { emit changed(); }

    /// Asks the AI video review for a written review and the set's mistakes; a coach's reply and selection
    /// take the answer. One review at a time; a set without video is not sent.
    Q_INVOKABLE void submitForVideoReview();
    /// Asks the back end to find the repetitions of the uploaded video; its answer becomes the set's pose
    /// estimation. A refusal (no pose model here) is kept in poseError for the pose card.
    Q_INVOKABLE void runPoseAnnotationCloudRun();
    /// Removes the snapshot at the index; an index out of range changes nothing.
    Q_INVOKABLE void removeSnapshot(int index);
    /// Images of the selected mistakes drawn on the chosen snapshots (none chosen: all); their addresses.
    /// Nothing to draw (no snapshots, no mistake selected) gives an empty list without a call.
    QFuture<std::vector<std::string>> generateAnnotationImages(const std::optional<std::set<std::string>> &keys,
                                                               const std::optional<std::string> &submissionContext);
    /// Puts a finished task's result into the coach's reply and selection, once for each result: a later
    /// delivery of the same task document leaves the coach's edits alone.
    void applyAiResults();
    void setClassifiedMistakesFromAI(const std::vector<CommonMistake> &mistakes);

signals:
    void changed();

private:
    void loadFromUrl(const std::string &entryId);
    void loadMessageThread();
    QFuture<void> fetchMessageData();
    void initAfterDataLoaded();
    void startExerciseEntryListener();
    void startTaskListener();
    void onEntry(const Json &data);
    void onTask(const Json &data);
    void maybeMarkFeedbackSeen();
    void loadAnnotatedVideoDefault();
    std::optional<std::string> annotatedVideoPath() const;
    QFuture<std::optional<media::InMemoryFile>> downloadActiveVideo();
    /// Runs `use` on the in-memory copy of the video on screen, downloading it under a spinner first when
    /// none is held. Without a video to take it shows "No video uploaded"; every failure (none downloaded
    /// included) goes to `failed`.
    void withActiveVideo(std::function<void(const media::InMemoryFile &file)> use,
                         std::function<void(const std::exception &error)> failed);
    std::optional<std::string> owner() const;
    void applyReviewAnswer(const Json &answer);
    void updateClassifiedMistakes();
    /// Whether this result was put into the reply already; marks it so.
    bool takeAiResult(const std::optional<std::string> &result, const Json &mistakes);
    void setLoading(bool loading);
    void showError(const QString &message);
    std::function<void(const std::exception &error)> videoFailure(const char *printed);

    Services m_services;
    Inputs m_inputs;
    std::optional<BaseExerciseWorkout> m_exercise;
    std::optional<ExerciseSet> m_set;
    std::optional<MessageThread> m_messageThread;
    std::optional<Message> m_submissionMessage;
    std::vector<CommonMistake> m_classifiedMistakes;
    bool m_isLoading = false;
    bool m_isAnalyzingVideo = false;
    QString m_reviewError;
    bool m_isRunningPoseEstimation = false;
    QString m_poseError;
    std::vector<CommonMistake> m_availableMistakes;
    std::optional<ExercisePreset> m_exercisePreset;
    bool m_isLoadingMistakes = true;
    QString m_mistakesError;
    std::set<std::string> m_expandedMistakeIds;
    std::optional<ReplyForm> m_replyForm;
    /// The AI results already put into the reply, by their text and mistake titles.
    std::set<std::string> m_appliedAiResults;
    std::optional<AiAssistantTask> m_task;
    std::optional<Json> m_poseEstimation;
    std::optional<Json> m_annotatedSnapshots;
    bool m_showAnnotatedVideo = false;
    bool m_isLoadingAnnotatedVideo = false;
    std::optional<std::string> m_annotatedVideoUrl;
    std::optional<media::InMemoryFile> m_activeVideoFile;
    std::unique_ptr<ListenerRegistration> m_entrySubscription;
    std::unique_ptr<ListenerRegistration> m_taskSubscription;
};

} // namespace movara
