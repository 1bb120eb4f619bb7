#include "blocs/client.state.h"

#include "api/firestore/content.h"
#include "api/firestore/users.h"
#include "api/firestore/workout.h"
#include "api/storage.h"
#include "blocs/content-helpers.h"
#include "blocs/message-thread.state.h"
#include "blocs/preset-cache.interface.h"
#include "blocs/users.state.h"
#include "models/services/model-services.h"
#include "models/unique-id.h"
#include "sdk/document-database.h"
#include "utils/logging.h"
#include "utils/then-for.h"

#include <QLocale>
#include <QPromise>

#include <cmath>

namespace movara {

namespace {

constexpr int kPlaceholderSchedules = 3;

std::vector<SchedulePtr> clientStatePlaceholders()
{
    std::vector<SchedulePtr> placeholders;
    for (int i = 0; i < kPlaceholderSchedules; ++i)
        placeholders.push_back(std::make_shared<SequentialSchedule>(SequentialSchedule::skeleton()));
    return placeholders;
}

} // namespace

ClientState::Services ClientState::Services::live()
{
    return Services{
        .getUser = [](const std::string &uid) { return UsersState::instance().getUser(uid); },
        .listenSchedules = [](const std::string &uid, SchedulesListener onChange) {
            return firestore::listenScheduleStatuses(uid, std::move(onChange));
        },
        .updateUser = firestore::updateUser,
    };
}

ClientState::ClientState(std::optional<User> user, std::optional<std::string> uid, Services services, QObject *parent)
    : QObject(parent), m_user(user ? *user : User::skeleton()), m_userId(uid.value_or(user ? user->uid : std::string())),
      m_schedules(clientStatePlaceholders()), m_services(std::move(services))
{
    init(uid ? uid : (user ? std::optional<std::string>(user->uid) : std::nullopt));
}

ClientState::~ClientState()
{
    if (m_schedulesListener)
        m_schedulesListener->cancel();
}

void ClientState::init(std::optional<std::string> uid)
{
    if (!uid || !m_services.getUser) {
        listenClientSchedules();
        emit changed();
        return;
    }
    const std::string asked = *uid;
    // The programs are the uid's whatever the record holds: they load beside it, not after it.
    const bool listening = !m_userId.empty();
    if (listening)
        listenClientSchedules();
    whenDone(this, failedOnThrow([&] { return m_services.getUser(asked); }),
             [this, listening](const std::optional<User> &loaded) {
                 // Without a record the placeholder stays, and the client is still the uid that was given.
                 if (loaded)
                     m_user = *loaded;
                 if (m_userId.empty())
                     m_userId = m_user.uid;
                 if (!listening)
                     listenClientSchedules();
                 emit changed();
             },
             [this, listening](const std::exception &error) {
                 log().warning(std::string("The client was not loaded: ") + error.what());
                 if (!listening)
                     listenClientSchedules();
                 emit changed();
             });
}

void ClientState::listenClientSchedules()
{
    if (m_userId.empty() || !m_services.listenSchedules)
        return;
    if (m_schedulesListener)
        m_schedulesListener->cancel();
    m_schedulesListener = m_services.listenSchedules(m_userId, [this](const std::vector<SchedulePtr> &schedules) {
        m_schedules = schedules;
        m_schedulesLoading = false;
        emit changed();
    });
}

SequentialSchedule ClientState::createScheduleForClient() const
{
    return SequentialSchedule::startScheduleForUser(SequentialSchedule::create(), m_user.uid);
}

QFuture<void> ClientState::setAllowedReviewSubmissions(std::optional<int64_t> value)
{
    const std::optional<int64_t> previous = m_user.allowedReviewSubmissions;
    m_user.allowedReviewSubmissions = value;
    emit changed();
    if (!m_services.updateUser)
        return QtFuture::makeReadyFuture();
    auto promise = std::make_shared<QPromise<void>>();
    promise->start();
    whenDone(this, failedOnThrow([&] { return m_services.updateUser(m_user); }), [promise] { promise->finish(); },
             [this, promise, previous, value](const std::exception &error) {
                 // The page shows what is stored: a refused or failed write leaves the old allowance.
                 if (m_user.allowedReviewSubmissions == value) {
                     m_user.allowedReviewSubmissions = previous;
                     emit changed();
                 }
                 promise->setException(std::make_exception_ptr(std::runtime_error(error.what())));
                 promise->finish();
             });
    return promise->future();
}

SetInputEntry readSetInput(const QString &text, bool whole)
{
    const QString trimmed = text.trimmed();
    if (trimmed.isEmpty())
        return {std::nullopt, QStringLiteral("Required")};
    // The number alone: a unit or any other text after it ("12,5 kg") makes it no number.
    QString number = trimmed;
    number.replace(QLatin1Char(','), QLatin1Char('.'));
    bool ok = false;
    const double value = QLocale::c().toDouble(number, &ok);
    if (!ok || !std::isfinite(value) || value < 0 || (whole && std::floor(value) != value))
        return {std::nullopt, QStringLiteral("Enter a number")};
    return {value, {}};
}

QString setInputRepsText(const ExerciseSet &set)
{
    return set.reps ? QString::number(*set.reps, 'f', 0) : QString();
}

QString setInputWeightText(const ExerciseSet &set)
{
    return set.weight ? QString::number(*set.weight, 'f', 1) : QString();
}

StandaloneSubmissionServices StandaloneSubmissionServices::live(PresetCache &presets)
{
    return StandaloneSubmissionServices{
        .signedInUid = [] { return services::signedInUserId(); },
        .applyPreset =
            [&presets](std::shared_ptr<BaseExerciseWorkout> exercise, const ExercisePreset &preset) {
                return content::applyPreset(presets, std::move(exercise), std::make_shared<const ExercisePreset>(preset),
                                            std::string());
            },
        .messageThreads = [] { return MessageThreadState::Instance::find(); },
        .upload =
            [](std::shared_ptr<FileAttachment> attachment, std::function<void(double)> onProgress) {
                media::UploadOptions options;
                options.onProgress = std::move(onProgress);
                return media::uploadAttachmentFileBunnyCDN(std::move(attachment), std::move(options));
            },
        .pushExerciseEntry = firestore::pushExerciseEntry,
        .newId = [] { return generateUniqueId(); },
        .nowMs = [] { return services::nowMs(); },
    };
}

QFuture<bool> showSetInputDialog(IStandaloneSubmissionUi &ui, std::shared_ptr<ExerciseSet> set, bool weighted)
{
    return ui.showSetInputDialog(std::move(set), weighted);
}

namespace {

/// What one submission carries from step to step.
struct StandaloneSubmission {
    IStandaloneSubmissionUi *ui = nullptr;
    StandaloneSubmissionServices services;
    std::string ownerUid;
    User owner;
    std::shared_ptr<BaseExerciseWorkout> exercise;
    std::shared_ptr<ExerciseSet> set;
    std::optional<MessageThread> thread;
    std::optional<Message> message;
};

using SubmissionPtr = std::shared_ptr<StandaloneSubmission>;

/// A flow that the user or the page ended: it settles quietly.
struct SubmissionStopped {};

template <typename T, typename Step> QFuture<void> submissionStep(QFuture<T> previous, Step step)
{
    return chainFor<void>(continuationAnchor(), std::move(previous), std::move(step));
}

QFuture<void> stoppedSubmission()
{
    return QtFuture::makeReadyFuture();
}

QFuture<void> sendSubmissionMessage(const SubmissionPtr &submission, bool retried)
{
    MessageThreadState *threads = submission->services.messageThreads ? submission->services.messageThreads() : nullptr;
    if (!threads)
        return QtFuture::makeExceptionalFuture(std::make_exception_ptr(std::logic_error("No message threads to send through")));
    QFuture<void> sent = threads->sendMessage(*submission->message, *submission->thread);
    auto promise = std::make_shared<QPromise<void>>();
    promise->start();
    whenDone(continuationAnchor(), sent, [promise] { promise->finish(); },
             [submission, promise, retried](const std::exception &error) {
                 const std::string what = error.what();
                 log().severe("Error sending the set's submission message " + what);
                 const auto fail = [promise, what] {
                     promise->setException(std::make_exception_ptr(std::runtime_error(what)));
                     promise->finish();
                 };
                 // The entry is stored already: the message is offered again, under the same id, once.
                 if (retried || !submission->ui->isShown()) {
                     fail();
                     return;
                 }
                 whenDone(continuationAnchor(), submission->ui->offerRetry(QString::fromStdString(what)),
                          [submission, promise, fail](bool again) {
                              if (!again) {
                                  fail();
                                  return;
                              }
                              whenDone(continuationAnchor(), sendSubmissionMessage(submission, true),
                                       [promise] { promise->finish(); },
                                       [promise](const std::exception &retryError) {
                                           promise->setException(std::make_exception_ptr(std::runtime_error(retryError.what())));
                                           promise->finish();
                                       });
                          },
                          [fail](const std::exception &) { fail(); });
             });
    return promise->future();
}

QFuture<void> finishSubmission(const SubmissionPtr &submission)
{
    IStandaloneSubmissionUi &ui = *submission->ui;
    auto uploadTask = [submission](std::function<void(double)> onProgress) {
        auto attachment = std::make_shared<FileAttachment>(*submission->set->attachment);
        return thenFor<void>(continuationAnchor(), submission->services.upload(attachment, std::move(onProgress)),
                             [submission, attachment] {
                                 submission->set->attachment = *attachment;
                                 // The exercise's own copy of the set carries the uploaded addresses.
                                 submission->exercise->sets.back() = *submission->set;
                             });
    };
    QFuture<void> uploaded = ui.showUploadProgressWhile(uploadTask, QStringLiteral("Uploading video..."));
    return submissionStep(uploaded, [submission] {
        if (!submission->ui->isShown())
            return stoppedSubmission();
        QFuture<void> stored = submission->services.pushExerciseEntry(submission->ownerUid, *submission->exercise);
        return submissionStep(submission->ui->showSpinnerWhile(stored), [submission] {
            if (!submission->ui->isShown())
                return stoppedSubmission();
            QFuture<void> messaged = QtFuture::makeReadyFuture();
            if (submission->thread && submission->owner.coachUid) {
                const BaseExerciseWorkout &exercise = *submission->exercise;
                const ExerciseSet &set = *submission->set;
                Message message(submission->ownerUid,
                                MessageContent{.sendToUid = submission->owner.coachUid,
                                               .referencingExerciseId = exercise.entryId,
                                               .referencingParentPresetId = exercise.parentPresetId ? exercise.parentPresetId
                                                                                                    : exercise.presetId,
                                               .referencingPresetId = exercise.presetId,
                                               .referencingSetId = set.id,
                                               .isOriginalReferenceMessage = true,
                                               .body = set.note,
                                               .attachments = set.attachment ? std::optional(std::vector{*set.attachment})
                                                                             : std::nullopt,
                                               .mediaUrl = set.attachment ? set.attachment->fileUrl : std::nullopt});
                message.id = *set.submissionMessageId;
                message.sendAt = submission->services.nowMs();
                submission->message = message;
                messaged = sendSubmissionMessage(submission, false);
            }
            return submissionStep(messaged, [submission] {
                if (!submission->ui->isShown())
                    return stoppedSubmission();
                submission->ui->openExerciseSetPage(*submission->exercise, *submission->set, submission->thread,
                                                    submission->message);
                return QtFuture::makeReadyFuture();
            });
        });
    });
}

} // namespace

QFuture<void> submitStandaloneExercise(IStandaloneSubmissionUi &ui, const std::string &ownerUid, const User &owner,
                                       StandaloneSubmissionServices services)
{
    auto submission = std::make_shared<StandaloneSubmission>();
    submission->ui = &ui;
    submission->services = std::move(services);
    submission->ownerUid = ownerUid;
    submission->owner = owner;
    return submissionStep(ui.pickPreset(), [submission](const std::optional<ExercisePreset> &preset) {
        if (!preset || !submission->ui->isShown())
            return stoppedSubmission();
        auto exercise = std::make_shared<BaseExerciseWorkout>();
        QFuture<std::shared_ptr<BaseExerciseWorkout>> applied =
            submission->services.applyPreset ? submission->services.applyPreset(exercise, *preset)
                                             : QtFuture::makeReadyFuture(exercise);
        return submissionStep(applied, [submission](std::shared_ptr<BaseExerciseWorkout> made) {
            if (!submission->ui->isShown())
                return stoppedSubmission();
            made->entryId = submission->services.newId();
            made->createdBy = submission->ownerUid;
            made->isStandaloneSubmission = true;
            made->workoutFinishedAt = submission->services.nowMs();
            made->hasRecordings = true;
            submission->exercise = made;
            QFuture<void> progression = made->progressions && !made->progressions->empty()
                                            ? submission->ui->selectProgression(made)
                                            : QtFuture::makeReadyFuture();
            return submissionStep(progression, [submission] {
                if (!submission->ui->isShown())
                    return stoppedSubmission();
                return submissionStep(submission->ui->pickVideo(), [submission](const std::optional<std::string> &video) {
                    if (!video || !submission->ui->isShown())
                        return stoppedSubmission();
                    auto set = std::make_shared<ExerciseSet>();
                    set->id = submission->services.newId();
                    set->attachment = FileAttachment::fromLocalFile(*video, "video");
                    set->isSubmitted = true;
                    submission->set = set;
                    const bool weighted = submission->exercise->isWeighted.value_or(false);
                    return submissionStep(showSetInputDialog(*submission->ui, set, weighted), [submission](bool confirmed) {
                        if (!confirmed || !submission->ui->isShown())
                            return stoppedSubmission();
                        submission->exercise->sets.push_back(*submission->set);
                        MessageThreadState *threads =
                            submission->services.messageThreads ? submission->services.messageThreads() : nullptr;
                        QFuture<std::optional<MessageThread>> thread =
                            threads ? threads->getMessageThreadForUser(submission->ownerUid, true)
                                    : QtFuture::makeReadyFuture(std::optional<MessageThread>());
                        return submissionStep(thread, [submission](const std::optional<MessageThread> &found) {
                            if (!submission->ui->isShown())
                                return stoppedSubmission();
                            submission->thread = found;
                            submission->set->submissionMessageId = submission->services.newId();
                            submission->set->submissionMessageThreadId =
                                found ? std::optional<std::string>(found->id) : std::nullopt;
                            submission->exercise->sets.back() = *submission->set;
                            return finishSubmission(submission);
                        });
                    });
                });
            });
        });
    });
}

} // namespace movara
