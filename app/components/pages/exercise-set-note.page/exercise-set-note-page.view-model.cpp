#include "components/pages/exercise-set-note.page/exercise-set-note-page.view-model.h"

#include "blocs/chat-thread.state.h"
#include "components/shared/dialogs/common-dialogs.h"
#include "components/shared/social/message-form.view-model.h"
#include "models/services/model-services.h"
#include "utils/all-done.h"
#include "utils/logging.h"
#include "utils/utils.h"
#include "utils/when-done.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPromise>

namespace movara {

namespace {

QString pageText(const std::string &key, const IRecordTexts::Arguments &arguments = {})
{
    const std::string dotted = "app.exerciseSetNotePage." + key;
    // A plain text and a text with arguments are looked up differently.
    return QString::fromStdString(arguments.empty() ? services::text(dotted) : services::text(dotted, arguments));
}

/// The keys the page's QML shows as they are.
constexpr const char *kViewTexts[] = {
    "exerciseSetNotFound", "closeSubmissionPage", "loadingPoseData", "showPoseOverlay", "hidePoseOverlay",
    "addFrameToSnapshots", "annotateFrame", "editVideo", "exerciseGuide", "submissionPending", "waitingForCoachReview",
    "submissionReviewed", "coachFeedback", "startingPoseEstimation", "aiSubmissionReview", "poseAnalysis", "run",
    "runAgain", "reviewResult", "detectedIssues", "annotatingImagesProgress", "aiAnalysisDisclaimer", "exerciseNotInLibrary",
    "problem", "solution", "noCommonMistakesDefined", "addCommonMistake", "addMistake", "noVideoRecorded", "attachVideo"};

/// The set's submission fields, which handleSubmit changes and puts back when nothing was stored.
struct SubmissionFields {
    std::optional<std::vector<CommonMistake>> classifiedMistakes;
    std::optional<bool> submissionClosed;
    std::optional<std::string> submissionMessageId;
    std::optional<std::string> submissionMessageThreadId;
    std::optional<std::string> answerMessageId;
    std::optional<std::string> analysisResult;

    static SubmissionFields of(const ExerciseSet &set)
    {
        return {set.classifiedMistakes, set.submissionClosed,  set.submissionMessageId,
                set.submissionMessageThreadId, set.answerMessageId, set.analysisResult};
    }
    void restore(ExerciseSet &set) const
    {
        set.classifiedMistakes = classifiedMistakes;
        set.submissionClosed = submissionClosed;
        set.submissionMessageId = submissionMessageId;
        set.submissionMessageThreadId = submissionMessageThreadId;
        set.answerMessageId = answerMessageId;
        set.analysisResult = analysisResult;
    }
};

/// Writes the video into the folder under the name, the folder made when missing; the file's path. Throws
/// when either cannot be written.
QString writeVideoInto(const QString &folder, const QString &name, const QByteArray &bytes)
{
    if (!QDir().mkpath(folder))
        throw std::runtime_error("cannot create " + folder.toStdString());
    const QString path = QDir(folder).filePath(name);
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        throw std::runtime_error("cannot write " + path.toStdString());
    return path;
}

/// The entry as it may be stored: the coach and the owner's other devices read it, and a path on this
/// device means nothing there and tells about this device's folders; the set's local file stays known to
/// this run of the App by the attachment's id.
BaseExerciseWorkout withoutLocalPaths(BaseExerciseWorkout exercise)
{
    for (ExerciseSet &set : exercise.sets) {
        if (set.attachment)
            set.attachment->localPath.reset();
        if (!set.poseEstimation || !set.poseEstimation->is_object())
            continue;
        auto snapshots = set.poseEstimation->find("snapshots");
        if (snapshots == set.poseEstimation->end() || !snapshots->is_array())
            continue;
        for (Json &snapshot : *snapshots) {
            if (snapshot.is_object())
                snapshot.erase("localFilePath");
        }
    }
    return exercise;
}

template <typename T> void fillWhenEmpty(std::optional<T> &field, const std::optional<T> &value)
{
    if (!field)
        field = value;
}

} // namespace

ExerciseSetNotePageViewModel::ExerciseSetNotePageViewModel(Services services, Inputs inputs, QObject *parent)
    : QObject(parent), m_services(std::move(services)), m_inputs(std::move(inputs))
{
    m_state = new ExerciseReviewState(m_services.review, m_inputs.review, this);
    m_form = new MessageFormViewModel(this);
    m_form->setOnSubmit([this](const Message &message) { return handleSubmit(message); });
    m_state->setReplyForm({.setMessageText = [this](const std::string &text) { m_form->setMessageText(QString::fromStdString(text)); },
                           .addAttachment = [this](const FileAttachment &attachment) { m_form->addFileAttachment(attachment); }});
    m_mistakes = new MistakesReviewViewModel(*m_state, this);
    SnapshotStripViewModel::Options strip;
    strip.isCoach = isCoach();
    if (strip.isCoach && !m_inputs.isPeek)
        strip.onAnnotationsGenerated = [this](const std::vector<std::string> &urls) {
            const int64_t now = QDateTime::currentMSecsSinceEpoch();
            for (size_t i = 0; i < urls.size(); ++i)
                m_form->addFileAttachment(FileAttachment::fromUploadedFile(
                    "annotation_" + std::to_string(i) + ".png", "image", urls[i],
                    "annotation_" + std::to_string(now) + "_" + std::to_string(i), std::string("image/png")));
        };
    strip.submissionContext = [this] {
        const std::optional<Message> &submission = m_state->submissionMessage();
        return submission ? submission->body : std::nullopt;
    };
    m_snapshots = new SnapshotStripViewModel(*m_state, std::move(strip), this);
    m_ai = new AiReviewViewModel(*m_state, {.interactive = !m_inputs.isPeek, .isCoachingPlatform = m_services.isCoachingPlatform}, this);
    connect(m_state, &ExerciseReviewState::changed, this, &ExerciseSetNotePageViewModel::onStateChanged);
    onStateChanged();
}

ExerciseSetNotePageViewModel::~ExerciseSetNotePageViewModel() = default;

void ExerciseSetNotePageViewModel::onStateChanged()
{
    syncChatState();
    if (const std::optional<Message> &submission = m_state->submissionMessage())
        m_form->setReplyToMessageId(QString::fromStdString(submission->id));
    const bool closed = m_state->exerciseSet() && m_state->exerciseSet()->submissionClosed.value_or(false);
    m_form->setSubmitLabel(pageText(closed ? "sendButton" : "submitButton"));
    m_form->setHint(pageText(closed || !isCoach() ? "sendReplyHint" : "feedbackHint"));
    resolveVideoSource();
    emit changed();
}

void ExerciseSetNotePageViewModel::syncChatState()
{
    const std::optional<MessageThread> &thread = m_state->messageThread();
    if (!thread || !m_services.makeChatThreadState)
        return;
    if (m_chatState && m_chatState->thread().id == thread->id)
        return;
    if (m_chatPage)
        m_chatPage->deleteLater();
    if (m_chatState)
        m_chatState->deleteLater();
    m_chatState = m_services.makeChatThreadState(*thread, m_state->submissionMessage(), this);
    m_form->setState(m_chatState);
    // Embedded beside the set: no bar, no panel and no form of its own, opened at the submission.
    const std::optional<Message> &submission = m_state->submissionMessage();
    ChatPageModel::Parameters column;
    column.rootMessageId = submission ? std::optional<std::string>(submission->id) : std::nullopt;
    column.showAppBar = false;
    column.isNested = true;
    column.showMessageForm = false;
    column.selectedPresetId = submission ? submission->referencingPresetId : std::nullopt;
    m_chatPage = new ChatPageModel(m_chatState.data(), std::move(column), {}, this);
    // The coach's answer arrives with the thread's messages.
    connect(m_chatState, &ChatThreadState::changed, this, &ExerciseSetNotePageViewModel::changed);
    // Opened at the submission, the chat reads from it on, the answer included; without it the answer may be
    // earlier than the chat's latest page.
    const std::optional<ExerciseSet> &set = m_state->exerciseSet();
    if (!submission && set && set->answerMessageId)
        m_chatState->readMessageById(*set->answerMessageId);
}

bool ExerciseSetNotePageViewModel::canAttachVideo() const
{
    const std::optional<ExerciseSet> &set = m_state->exerciseSet();
    const std::optional<BaseExerciseWorkout> &exercise = m_state->exercise();
    // An absent flag does not count as false here, unlike in telling whether the set was submitted.
    return set && set->isSubmitted == false && (!exercise || !exercise->workoutFinishedAt);
}

bool ExerciseSetNotePageViewModel::showsChatColumn() const
{
    return isSubmitted() && !m_inputs.isPeek && m_chatPage && !isNarrow();
}

bool ExerciseSetNotePageViewModel::showsThreadPreview() const
{
    if (m_inputs.isPeek || !m_chatState || !isNarrow())
        return false;
    const std::optional<User> user = m_services.signedInUser ? m_services.signedInUser() : std::nullopt;
    const std::optional<ExerciseSet> &set = m_state->exerciseSet();
    return (user && user->coachUid) || isCoachView() || (set && set->answerMessageId);
}

QString ExerciseSetNotePageViewModel::threadId() const
{
    const std::optional<MessageThread> &thread = m_state->messageThread();
    return thread ? QString::fromStdString(thread->id) : QString();
}

QString ExerciseSetNotePageViewModel::threadPartnerUid() const
{
    const std::optional<User> &partner = m_chatState ? m_chatState->otherChatPartner() : std::nullopt;
    return partner ? QString::fromStdString(partner->uid) : QString();
}

ExerciseSetNotePageViewModel::Status ExerciseSetNotePageViewModel::status() const
{
    if (m_state->isLoading())
        return Loading;
    if (!m_state->exercise() || !m_state->exerciseSet())
        return NotFound;
    return isSubmitted() ? Submitted : BeforeSubmission;
}

QVariantMap ExerciseSetNotePageViewModel::texts() const
{
    QVariantMap texts;
    for (const char *key : kViewTexts)
        texts.insert(QString::fromLatin1(key), pageText(key));
    return texts;
}

void ExerciseSetNotePageViewModel::setScreenWidth(double width)
{
    if (width == m_screenWidth)
        return;
    m_screenWidth = width;
    emit changed();
}

void ExerciseSetNotePageViewModel::setPageWidth(double width)
{
    if (width == m_pageWidth)
        return;
    m_pageWidth = width;
    emit changed();
}

std::optional<std::string> ExerciseSetNotePageViewModel::signedInUid() const
{
    const std::optional<User> user = m_services.signedInUser ? m_services.signedInUser() : std::nullopt;
    return user ? std::optional<std::string>(user->uid) : std::nullopt;
}

bool ExerciseSetNotePageViewModel::isCoach() const
{
    const std::optional<User> user = m_services.signedInUser ? m_services.signedInUser() : std::nullopt;
    return user && (user->isCoach.value_or(false) || user->isAdmin.value_or(false));
}

bool ExerciseSetNotePageViewModel::isSubmitted() const
{
    const std::optional<ExerciseSet> &set = m_state->exerciseSet();
    if (!set)
        return false;
    if (m_services.isCoachingPlatform)
        return set->isSubmitted.value_or(false);
    return set->reviewRequestedAt && m_state->exercise() && m_state->exercise()->workoutFinishedAt;
}

bool ExerciseSetNotePageViewModel::hasVideo() const
{
    const std::optional<ExerciseSet> &set = m_state->exerciseSet();
    return set && set->hasVideoAttached();
}

bool ExerciseSetNotePageViewModel::showAppBar() const
{
    return m_screenWidth >= kSmallScreenWidth || !hasVideo();
}

int ExerciseSetNotePageViewModel::setNumber() const
{
    const std::optional<BaseExerciseWorkout> &exercise = m_state->exercise();
    const std::optional<ExerciseSet> &set = m_state->exerciseSet();
    if (!exercise || !set || !set->id)
        return 0;
    for (size_t i = 0; i < exercise->sets.size(); ++i)
        if (exercise->sets[i].id == set->id)
            return int(i) + 1;
    return 0;
}

QString ExerciseSetNotePageViewModel::exerciseName() const
{
    return m_state->exercise() ? QString::fromStdString(m_state->exercise()->localizedName()) : QString();
}

QString ExerciseSetNotePageViewModel::title() const
{
    if (!m_state->exercise() || !m_state->exerciseSet())
        return {};
    if (isSubmitted())
        return pageText("submissionTitle", {{"exerciseName", exerciseName().toStdString()}});
    return QString::number(setNumber()) + QStringLiteral(". ") + pageText("title");
}

bool ExerciseSetNotePageViewModel::isSetCompleted() const
{
    std::optional<ExerciseSet> set = m_state->exerciseSet();
    return set && set->isCompleted();
}

QString ExerciseSetNotePageViewModel::setText() const
{
    const std::optional<ExerciseSet> &set = m_state->exerciseSet();
    if (!m_state->exercise() || !set)
        return {};
    // A copy: the summary asks the exercise for its preset, which the review's entry must not change.
    BaseExerciseWorkout exercise = *m_state->exercise();
    return QString::fromStdString(setSummaryText(set->reps, exercise.getPreset().getMetric(), exercise.isWeightedExercise(),
                                                 set->weightUnit, set->weight));
}

QString ExerciseSetNotePageViewModel::resistanceBandColor() const
{
    const std::optional<ExerciseSet> &set = m_state->exerciseSet();
    if (!set || !set->resistanceBand)
        return {};
    switch (*set->resistanceBand) {
    case ResistanceBandValue::ultra_light: return QStringLiteral("#FFEB3B");
    case ResistanceBandValue::light: return QStringLiteral("#F44336");
    case ResistanceBandValue::medium: return QStringLiteral("#000000");
    case ResistanceBandValue::heavy: return QStringLiteral("#6A1B9A");
    case ResistanceBandValue::super_heavy: return QStringLiteral("#388E3C");
    }
    return {};
}

QString ExerciseSetNotePageViewModel::noteBoxText() const
{
    if (!isSubmitted() || !m_state->exerciseSet())
        return {};
    if (const std::optional<std::string> &note = m_state->exerciseSet()->note; note && !note->empty())
        return QString::fromStdString(*note);
    const std::optional<BaseExerciseWorkout> &exercise = m_state->exercise();
    return exercise && exercise->note ? QString::fromStdString(*exercise->note) : QString();
}

QString ExerciseSetNotePageViewModel::noteText() const
{
    const std::optional<ExerciseSet> &set = m_state->exerciseSet();
    return set && set->note ? QString::fromStdString(*set->note) : QString();
}

QString ExerciseSetNotePageViewModel::noteHint() const
{
    const std::optional<User> user = m_services.signedInUser ? m_services.signedInUser() : std::nullopt;
    return pageText(user && user->coachUid ? "addNoteForCoach" : "addNote");
}

void ExerciseSetNotePageViewModel::setNote(const QString &text)
{
    if (std::optional<ExerciseSet> &set = m_state->exerciseSet())
        set->note = text.toStdString();
}

QVariantList ExerciseSetNotePageViewModel::menuEntries() const
{
    const std::optional<BaseExerciseWorkout> &exercise = m_state->exercise();
    QVariantList entries;
    const auto add = [&entries](const char *value, const char *textKey, const char *icon) {
        entries.append(QVariantMap{{QStringLiteral("value"), QString::fromLatin1(value)},
                                   {QStringLiteral("text"), pageText(textKey)},
                                   {QStringLiteral("icon"), QString::fromLatin1(icon)}});
    };
    if (hasVideo() && !isSubmitted())
        add("trim_video", "trimVideo", "content_cut");
    if (hasVideo())
        add("save_to_gallery", "downloadVideo", "save");
    if (hasVideo() && exercise && exercise->createdBy && exercise->createdBy == signedInUid())
        add("delete_video", "deleteVideo", "delete_forever");
    if (canAttachVideo())
        add("attach_video", "attachVideo", "attach_file");
    if (exercise && exercise->workoutThreadId && exercise->workoutFinishedAt)
        add("view_workout", "viewWorkout", "");
    return entries;
}

void ExerciseSetNotePageViewModel::activateMenuEntry(const QString &value)
{
    if (value == QLatin1String("save_to_gallery"))
        m_state->onDownloadVideo();
    else if (value == QLatin1String("attach_video"))
        attachVideo();
    else if (value == QLatin1String("trim_video"))
        trimVideo();
    else if (value == QLatin1String("delete_video"))
        deleteVideo();
    else if (value == QLatin1String("view_workout") && m_state->exercise() && m_state->exercise()->workoutThreadId &&
             m_services.openWorkoutLog)
        m_services.openWorkoutLog(*m_state->exercise()->workoutThreadId);
}

void ExerciseSetNotePageViewModel::attachVideo()
{
    whenDone(this, m_services.pickVideo(), [this](const std::vector<FileAttachment> &picked) {
        if (picked.empty() || !m_state->exerciseSet())
            return;
        m_state->exerciseSet()->attachment = picked.front();
        giveSetBack();
    }, [this](const std::exception &error) {
        if (m_services.dialogs)
            (void)m_services.dialogs->showErrorDialog(pageText("failedToAttachVideo", {{"error", std::string(error.what())}}),
                                                      pageText("videoAttachmentFailed"));
    });
}

void ExerciseSetNotePageViewModel::trimVideo()
{
    const std::optional<ExerciseSet> &set = m_state->exerciseSet();
    if (!set || !set->attachment || !m_services.review.editVideo)
        return;
    const auto fail = [this](const std::exception &error) {
        log().severe(std::string("Error trimming video: ") + error.what());
        if (m_services.dialogs)
            (void)m_services.dialogs->showErrorDialog(QString::fromUtf8(error.what()),
                                                      pageText("errorTrimmingVideo", {{"error", std::string(error.what())}}));
    };
    const auto edit = [this, fail](const PickedVideo &source) {
        whenDone(this, m_services.review.editVideo(source), [this, fail](const std::optional<EditedVideo> &edited) {
            if (!edited || !m_state->exerciseSet())
                return;
            try {
                std::optional<ExerciseSet> &current = m_state->exerciseSet();
                // An earlier trim's file goes: only the newest trim of a set is kept.
                if (const auto local = current->localVideoPath();
                    local && local->generic_string().find("/set-recordings/trimmed_") != std::string::npos
                    && m_services.removeLocalFile)
                    m_services.removeLocalFile(*local);
                const qint64 at = m_services.nowMs ? m_services.nowMs() : QDateTime::currentMSecsSinceEpoch();
                const QString path = writeVideoInto(m_services.setRecordingsFolder,
                                                    QStringLiteral("trimmed_") + QString::number(at) + QStringLiteral(".mp4"),
                                                    edited->bytes);
                current->attachment = FileAttachment::fromLocalFile(path.toStdString(), "video", true);
                giveSetBack();
            } catch (const std::exception &error) {
                fail(error);
            }
        }, fail);
    };
    if (const auto local = set->localVideoPath()) {
        edit(PickedVideo{local->string(), set->attachment->mimeType, std::nullopt});
        return;
    }
    if (!set->attachment->fileUrl || !m_services.review.downloadAttachment)
        return;
    QFuture<std::optional<media::InMemoryFile>> download = m_services.review.downloadAttachment(*set->attachment);
    if (m_services.dialogs)
        download = m_services.dialogs->showSpinnerWhile(download, {.message = pageText("downloadingVideo")});
    whenDone(this, download, [edit](const std::optional<media::InMemoryFile> &file) {
        if (file)
            edit(PickedVideo{std::nullopt, file->mimeType, file->bytes});
    }, fail);
}

void ExerciseSetNotePageViewModel::editReplyVideo()
{
    m_state->onVideoEdited([this](const EditedVideo &edited) {
        try {
            // The name is the page's own; only its last part is used, so that it never leaves the folder.
            QString name = QFileInfo(edited.fileName).fileName();
            if (name.isEmpty() || name.startsWith(QLatin1Char('.')))
                name = editedVideoName(m_services.nowMs ? m_services.nowMs() : QDateTime::currentMSecsSinceEpoch());
            const QString path = writeVideoInto(m_services.editedVideosFolder, name, edited.bytes);
            m_form->addFileAttachment(FileAttachment::fromLocalFile(path.toStdString(), "video"));
        } catch (const std::exception &error) {
            log().severe(std::string("Error onVideoEdited: ") + error.what());
            if (m_services.dialogs)
                (void)m_services.dialogs->showErrorDialog(
                    {}, pageText("errorWithMessage", {{"error", std::string(error.what())}}));
        }
    });
}

void ExerciseSetNotePageViewModel::giveSetBack()
{
    m_state->notifyListeners();
    if (m_inputs.onSetChanged && m_state->exerciseSet())
        m_inputs.onSetChanged(*m_state->exerciseSet());
}

void ExerciseSetNotePageViewModel::deleteVideo()
{
    if (!m_services.dialogs)
        return;
    whenDone(this, m_services.dialogs->showConfirmDialog(pageText("deleteVideoMessage"), pageText("deleteVideoConfirm")),
             [this](const std::optional<bool> &confirmed) {
                 if (!confirmed.value_or(false))
                     return;
                 whenDone(this, m_services.dialogs->showSpinnerWhile(runDeletion(), {.message = pageText("deletingVideo")}),
                          [this] { giveSetBack(); },
                          [this](const std::exception &error) {
                              log().severe(std::string("Delete video failed ") + error.what());
                              (void)m_services.dialogs->showErrorDialog(QString::fromUtf8(error.what()), pageText("deleteFailed"));
                              m_state->notifyListeners();
                          });
             },
             [](const std::exception &) {});
}

QFuture<void> ExerciseSetNotePageViewModel::runDeletion()
{
    std::optional<ExerciseSet> &set = m_state->exerciseSet();
    const std::optional<std::string> owner = m_state->exercise() && m_state->exercise()->createdBy
                                                 ? m_state->exercise()->createdBy
                                                 : signedInUid();
    if (!m_state->exercise() || !set || !owner)
        return QtFuture::makeExceptionalFuture(std::make_exception_ptr(std::runtime_error("No exercise to change")));
    const std::optional<FileAttachment> attachment = set->attachment;
    if (const std::optional<FileAttachment::LocalFile> local = set->localVideoPath(); local && m_services.removeLocalFile)
        m_services.removeLocalFile(*local);
    QFuture<void> remote = QtFuture::makeReadyFuture();
    if (attachment && attachment->requiresAuth.value_or(false) && attachment->videoId)
        remote = m_services.deleteSignedVideo(*attachment->videoId);
    else if (attachment && attachment->videoId && attachment->fileUrl)
        remote = m_services.deleteLegacyVideo(*attachment->videoId);
    QPointer<ExerciseSetNotePageViewModel> self(this);
    const std::string ownerUid = *owner;
    return remote.then(continuationAnchor(), [self, ownerUid] {
        if (!self || !self->m_state->exerciseSet())
            return QtFuture::makeReadyFuture();
        self->m_state->exerciseSet()->attachment.reset();
        BaseExerciseWorkout exercise = *self->m_state->exerciseWithSet();
        bool anyVideo = false;
        for (const ExerciseSet &other : exercise.sets)
            anyVideo = anyVideo || other.hasVideoAttached();
        exercise.hasRecordings = anyVideo && self->m_services.storeVideoRecordings && self->m_services.storeVideoRecordings();
        self->m_state->setExercise(exercise);
        if (self->m_services.updateEntry)
            self->m_services.updateEntry(exercise);
        return self->m_services.pushExerciseEntry(ownerUid, withoutLocalPaths(exercise));
    }).unwrap();
}

QFuture<void> ExerciseSetNotePageViewModel::handleSubmit(const Message &typed)
{
    std::optional<ExerciseSet> &set = m_state->exerciseSet();
    if (!set || !m_state->exercise())
        return QtFuture::makeReadyFuture();
    const BaseExerciseWorkout &exercise = *m_state->exercise();
    const SubmissionFields before = SubmissionFields::of(*set);
    Message message = typed;
    const std::optional<Message> &submission = m_state->submissionMessage();
    if (!submission) {
        fillWhenEmpty(message.referencingExerciseId, exercise.entryId);
        fillWhenEmpty(message.referencingSetId, set->id);
        fillWhenEmpty(message.referencingPresetId, exercise.presetId);
        fillWhenEmpty(message.referencingExerciseOwnerUid, exercise.createdBy);
        message.isOriginalReferenceMessage = true;
        if (message.body && !message.body->empty())
            set->analysisResult = message.body;
    }
    set->classifiedMistakes = m_state->classifiedMistakes();
    set->submissionClosed = true;
    const bool hasThread = m_state->messageThread().has_value() && m_chatState;
    if (hasThread) {
        set->submissionMessageId = submission ? std::optional<std::string>(submission->id) : std::nullopt;
        set->submissionMessageThreadId = m_chatState->thread().id;
        set->answerMessageId = message.id;
    }
    std::optional<std::string> owner = submission ? std::optional<std::string>(submission->sendByUid) : std::nullopt;
    if (!owner || owner->empty())
        owner = exercise.createdBy ? exercise.createdBy : signedInUid();
    m_state->notifyListeners();
    if (!owner)
        return QtFuture::makeReadyFuture();
    // The back end lets the owner or a coach of the owner's organisation write the entry; a submission sent
    // by someone else than the exercise's creator must not overwrite that creator's entry.
    if (exercise.createdBy && *owner != *exercise.createdBy) {
        before.restore(*set);
        m_state->notifyListeners();
        return QtFuture::makeExceptionalFuture(
            std::make_exception_ptr(std::runtime_error("The submission was not sent by the exercise's owner")));
    }
    const BaseExerciseWorkout stored = *m_state->exerciseWithSet();
    QList<QFuture<void>> writes{m_services.pushExerciseEntry(*owner, withoutLocalPaths(stored))};
    if (hasThread)
        writes.append(m_chatState->sendMessage(message));
    QFuture<void> both = allDone(writes);
    if (m_services.dialogs)
        both = m_services.dialogs->showSpinnerWhile(std::move(both));
    auto promise = std::make_shared<QPromise<void>>();
    promise->start();
    const int mistakes = int(m_state->classifiedMistakes().size());
    whenDone(this, std::move(both), [this, promise, stored, mistakes] {
        if (m_services.logEvent)
            m_services.logEvent("video_review_feedback_sent",
                                Json{{"exercise_name", stored.localizedName()},
                                     {"exercise_id", stored.entryId.value_or(stored.id)},
                                     {"has_classified_mistakes", mistakes > 0 ? "true" : "false"},
                                     {"classified_mistakes_count", mistakes}});
        if (m_services.updateEntry)
            m_services.updateEntry(stored);
        promise->finish();
    }, [this, promise, before](const std::exception &error) {
        // Nothing is known to be stored: the set goes back to open so the page does not claim a review that
        // was lost, and the coach can send again from the kept reply.
        if (m_state->exerciseSet())
            before.restore(*m_state->exerciseSet());
        m_state->notifyListeners();
        if (m_services.dialogs)
            (void)m_services.dialogs->showErrorDialog(QString::fromUtf8(error.what()));
        promise->setException(std::make_exception_ptr(std::runtime_error(error.what())));
        promise->finish();
    });
    return promise->future();
}

void ExerciseSetNotePageViewModel::resolveVideoSource()
{
    const std::optional<ExerciseSet> &set = m_state->exerciseSet();
    const std::optional<FileAttachment> attachment = set ? set->attachment : std::nullopt;
    const std::optional<FileAttachment::LocalFile> local = set ? set->localVideoPath() : std::nullopt;
    const QString key = QStringLiteral("source|%1|%2|%3|%4|%5")
                            .arg(m_state->showAnnotatedVideo() ? 1 : 0)
                            .arg(QString::fromStdString(m_state->annotatedVideoUrl().value_or("")))
                            .arg(QString::fromStdString(attachment && attachment->fileUrl ? *attachment->fileUrl : ""))
                            .arg(QString::fromStdString(attachment && attachment->videoId ? *attachment->videoId : ""))
                            .arg(local ? QString::fromStdString(local->string()) : QString());
    if (key == m_videoKey)
        return;
    m_videoKey = key;
    const int resolution = ++m_videoResolution;
    const auto show = [this, resolution](const QString &location, bool isFile) {
        if (resolution != m_videoResolution)
            return;
        m_videoLocation = location;
        m_videoIsFile = isFile;
        m_resolvingVideo = false;
        emit videoChanged();
    };
    if (!hasVideo()) {
        show({}, false);
        return;
    }
    if (m_state->showAnnotatedVideo() && m_state->annotatedVideoUrl()) {
        show(QString::fromStdString(*m_state->annotatedVideoUrl()), false);
        return;
    }
    const auto fallBack = [this, show, attachment, local] {
        if (attachment && attachment->fileUrl && !attachment->fileUrl->empty())
            show(QString::fromStdString(*attachment->fileUrl), false);
        else if (local && m_services.fileExists && m_services.fileExists(*local))
            show(QString::fromStdString(local->string()), true);
        else
            show({}, false);
    };
    if (attachment && attachment->requiresAuth.value_or(false) && attachment->videoId && m_services.resolvePlaybackUrl) {
        m_resolvingVideo = true;
        emit videoChanged();
        whenDone(this, m_services.resolvePlaybackUrl(*attachment), [show, fallBack](const std::optional<std::string> &url) {
            if (url && !url->empty())
                show(QString::fromStdString(*url), false);
            else
                fallBack();
        }, [fallBack](const std::exception &) { fallBack(); });
        return;
    }
    fallBack();
}

bool ExerciseSetNotePageViewModel::showsPendingMessage() const
{
    const std::optional<ExerciseSet> &set = m_state->exerciseSet();
    return isSubmitted() && set && !set->submissionClosed.value_or(false) && !showsReviewTools();
}

std::optional<Message> ExerciseSetNotePageViewModel::answerMessage() const
{
    const std::optional<ExerciseSet> &set = m_state->exerciseSet();
    if (!m_state->messageThread() || !m_chatState || !set)
        return std::nullopt;
    return m_chatState->getMessageById(set->answerMessageId.value_or(""));
}

bool ExerciseSetNotePageViewModel::showsClosedMessage() const
{
    const std::optional<ExerciseSet> &set = m_state->exerciseSet();
    return isSubmitted() && set && set->submissionClosed.value_or(false);
}

QString ExerciseSetNotePageViewModel::closedText() const
{
    const std::optional<Message> answer = answerMessage();
    if (!answer)
        return pageText("submissionCompleted");
    const QString date = dateToDateAndTime(QDateTime::fromMSecsSinceEpoch(answer->sendAt));
    return pageText("submissionCompletedOn", {{"date", date.toStdString()}});
}

QString ExerciseSetNotePageViewModel::coachFeedback() const
{
    const std::optional<Message> answer = answerMessage();
    if (!answer || !answer->body || answer->body->empty() || (isCoachView() && !m_inputs.isPeek))
        return {};
    return QString::fromStdString(*answer->body);
}

void ExerciseSetNotePageViewModel::close()
{
    if (m_services.closePage)
        m_services.closePage();
}

} // namespace movara
