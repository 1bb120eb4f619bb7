#include "components/pages/exercise-set-note.page/exercise-review.state.h"

#include "components/pages/exercise-set-note.page/set-video-download.h"
#include "components/shared/dialogs/common-dialogs.h"
#include "models/services/model-services.h"
#include "utils/all-done.h"
#include "utils/logging.h"
#include "utils/when-done.h"

#include <QPointer>

#include <algorithm>
#include <cmath>

namespace movara {

namespace {

QString noteText(const char *key) { return QString::fromStdString(services::text(std::string("app.exerciseSetNotePage.") + key)); }

void print(const std::string &what, const std::exception &error) { log().warning(what + error.what()); }

const Json *findSetMap(const Json &data, const std::string &setId)
{
    const auto sets = data.find("sets");
    if (sets == data.end() || !sets->is_array())
        return nullptr;
    for (const Json &set : *sets)
        if (set.is_object() && set.value("id", Json()) == Json(setId))
            return &set;
    return nullptr;
}

bool isUnsavedManualSnapshot(const Json &snapshot)
{
    return snapshot.is_object() && snapshot.value("position", Json()) == Json("manual") &&
           !snapshot.contains("storagePath");
}

/// The stored pose-estimation map with the manual snapshots held here and not yet written into the entry:
/// a delivery carries only what was saved, and taking it whole would drop frames the user just added.
Json withUnsavedSnapshots(Json stored, const std::optional<Json> &held)
{
    if (!held || !held->contains("snapshots") || !(*held)["snapshots"].is_array())
        return stored;
    Json &snapshots = stored["snapshots"];
    if (!snapshots.is_array())
        snapshots = Json::array();
    for (const Json &snapshot : (*held)["snapshots"])
        if (isUnsavedManualSnapshot(snapshot) && std::find(snapshots.begin(), snapshots.end(), snapshot) == snapshots.end())
            snapshots.push_back(snapshot);
    return stored;
}

} // namespace

ExerciseReviewState::ExerciseReviewState(Services services, Inputs inputs, QObject *parent)
    : QObject(parent), m_services(std::move(services)), m_inputs(std::move(inputs)), m_exercise(m_inputs.exercise),
      m_set(m_inputs.exerciseSet), m_messageThread(m_inputs.messageThread), m_submissionMessage(m_inputs.submissionMessage)
{
    if (m_exercise || !m_inputs.entryId) {
        if (!m_messageThread && m_set && m_set->submissionMessageThreadId)
            loadMessageThread();
        else
            initAfterDataLoaded();
    } else {
        loadFromUrl(*m_inputs.entryId);
    }
}

ExerciseReviewState::~ExerciseReviewState()
{
    if (m_entrySubscription)
        m_entrySubscription->cancel();
    if (m_taskSubscription)
        m_taskSubscription->cancel();
}

void ExerciseReviewState::setLoading(bool loading)
{
    m_isLoading = loading;
    emit changed();
}

std::optional<std::string> ExerciseReviewState::owner() const
{
    if (m_exercise && m_exercise->createdBy)
        return m_exercise->createdBy;
    return m_services.signedInUid ? m_services.signedInUid() : std::nullopt;
}

void ExerciseReviewState::loadFromUrl(const std::string &entryId)
{
    setLoading(true);
    std::optional<std::string> uid = m_inputs.uid;
    if (!uid && m_services.signedInUid)
        uid = m_services.signedInUid();
    if (!uid) {
        setLoading(false);
        return;
    }
    const auto failed = [this](const std::exception &error) {
        print("Error loading exercise set note page data: ", error);
        setLoading(false);
    };
    whenDone(this, m_services.fetchExerciseEntry(*uid, entryId),
             [this, failed](const std::optional<BaseExerciseWorkout> &entry) {
                 if (!entry || entry->sets.empty()) {
                     setLoading(false);
                     return;
                 }
                 m_exercise = entry;
                 m_set = entry->sets.front();
                 for (const ExerciseSet &set : entry->sets)
                     if (m_inputs.setId && set.id == m_inputs.setId) {
                         m_set = set;
                         break;
                     }
                 whenDone(this, fetchMessageData(), [this] {
                     initAfterDataLoaded();
                     setLoading(false);
                 }, failed);
             },
             failed);
}

void ExerciseReviewState::loadMessageThread()
{
    setLoading(true);
    whenDone(this, fetchMessageData(), [this] {
        initAfterDataLoaded();
        setLoading(false);
    }, [this](const std::exception &error) {
        print("Error loading message thread: ", error);
        setLoading(false);
    });
}

QFuture<void> ExerciseReviewState::fetchMessageData()
{
    if (!m_set || !m_set->submissionMessageThreadId)
        return QtFuture::makeReadyFuture();
    const std::string threadId = *m_set->submissionMessageThreadId;
    QList<QFuture<void>> lookups;
    QPointer<ExerciseReviewState> self(this);
    // Each lookup settles on its own failure, so one missing record never stops the other.
    if (!m_messageThread && m_services.getMessageThread)
        lookups.push_back(m_services.getMessageThread(threadId)
                              .then(continuationAnchor(), [self](const std::optional<MessageThread> &thread) {
                                  if (self)
                                      self->m_messageThread = thread;
                              })
                              .onFailed([](const std::exception &error) { print("Error loading message thread: ", error); }));
    if (!m_submissionMessage && m_set->submissionMessageId && m_services.getSingleMessage)
        lookups.push_back(m_services.getSingleMessage(*m_set->submissionMessageId, threadId)
                              .then(continuationAnchor(), [self](const std::optional<Message> &message) {
                                  if (self)
                                      self->m_submissionMessage = message;
                              })
                              .onFailed([](const std::exception &error) { print("Error loading submission message: ", error); }));
    return allDone(std::move(lookups));
}

void ExerciseReviewState::initAfterDataLoaded()
{
    if (m_set && m_set->classifiedMistakes)
        m_classifiedMistakes = *m_set->classifiedMistakes;
    startExerciseEntryListener();
    startTaskListener();
    if (m_set && m_set->poseEstimation) {
        m_poseEstimation = m_set->poseEstimation;
        loadAnnotatedVideoDefault();
    }
}

std::optional<std::string> ExerciseReviewState::taskId() const
{
    if (!m_exercise || !m_exercise->entryId || !m_set || !m_set->id)
        return std::nullopt;
    return *m_exercise->entryId + "#" + *m_set->id;
}

void ExerciseReviewState::startExerciseEntryListener()
{
    const std::optional<std::string> uid = owner();
    if (!uid || !m_exercise || !m_exercise->entryId || !m_services.listenDocument)
        return;
    m_entrySubscription = m_services.listenDocument("Users/" + *uid + "/ExerciseEntries/" + *m_exercise->entryId,
                                                    [self = QPointer<ExerciseReviewState>(this)](const std::optional<Json> &data) {
                                                        if (self && data)
                                                            self->onEntry(*data);
                                                    });
}

void ExerciseReviewState::onEntry(const Json &data)
{
    try {
        const Json *map = m_set && m_set->id ? findSetMap(data, *m_set->id) : nullptr;
        if (!map)
            throw std::runtime_error("the reviewed set is not in the entry");
        m_set->submissionClosed = map->contains("submissionClosed") && !(*map)["submissionClosed"].is_null()
                                      ? std::optional<bool>((*map)["submissionClosed"].get<bool>())
                                      : std::nullopt;
        if (map->contains("feedbackSeenAt") && !(*map)["feedbackSeenAt"].is_null())
            m_set->feedbackSeenAt = (*map)["feedbackSeenAt"].get<int64_t>();
        maybeMarkFeedbackSeen();
        if (m_isAnalyzingVideo || m_task) {
            m_set->analysisResult = map->contains("analysisResult") && (*map)["analysisResult"].is_string()
                                        ? std::optional<std::string>((*map)["analysisResult"].get<std::string>())
                                        : std::nullopt;
            if (map->contains("classifiedMistakes")) {
                std::vector<CommonMistake> mistakes;
                for (const Json &mistake : (*map)["classifiedMistakes"])
                    mistakes.push_back(CommonMistake::fromJson(mistake));
                m_set->classifiedMistakes = mistakes;
                m_classifiedMistakes = std::move(mistakes);
            }
            if (map->contains("annotatedSnapshots"))
                m_annotatedSnapshots = (*map)["annotatedSnapshots"];
        }
        if (map->contains("poseEstimation") && (*map)["poseEstimation"].is_object()) {
            m_poseEstimation = withUnsavedSnapshots((*map)["poseEstimation"], m_poseEstimation);
            m_set->poseEstimation = m_poseEstimation;
            loadAnnotatedVideoDefault();
        }
        emit changed();
    } catch (const std::exception &error) {
        print("Error in exercise entry listener: ", error);
    }
}

void ExerciseReviewState::startTaskListener()
{
    const std::optional<std::string> id = taskId();
    if (!id || !m_services.listenDocument)
        return;
    m_taskSubscription = m_services.listenDocument("AiAssistantTasks/" + *id,
                                                   [self = QPointer<ExerciseReviewState>(this)](const std::optional<Json> &data) {
                                                       if (self && data)
                                                           self->onTask(*data);
                                                   });
}

void ExerciseReviewState::onTask(const Json &data)
{
    try {
        m_task = AiAssistantTask::fromJson(data);
        emit changed();
    } catch (const std::exception &error) {
        log().severe(std::string("A task document could not be read: ") + error.what());
    }
}

void ExerciseReviewState::maybeMarkFeedbackSeen()
{
    if (!m_set || !m_exercise || !m_set->submissionClosed.value_or(false) || m_set->feedbackSeenAt ||
        !m_exercise->createdBy || !m_services.signedInUid || m_services.signedInUid() != m_exercise->createdBy ||
        !m_exercise->entryId || !m_set->id || !m_services.markSetFeedbackSeen)
        return;
    const int64_t now = m_services.nowMs();
    // Set before the write, so the entry update the write causes does not start a second one.
    m_set->feedbackSeenAt = now;
    emit changed();
    whenDone(this, m_services.markSetFeedbackSeen(*m_exercise->createdBy, *m_exercise->entryId, *m_set->id, now), [] {},
             [](const std::exception &error) { print("Error marking feedback as seen: ", error); });
}

std::optional<std::string> ExerciseReviewState::annotatedVideoPath() const
{
    if (!m_poseEstimation || !m_poseEstimation->is_object())
        return std::nullopt;
    const auto it = m_poseEstimation->find("annotatedVideoPath");
    if (it == m_poseEstimation->end() || !it->is_string() || it->get<std::string>().empty())
        return std::nullopt;
    return it->get<std::string>();
}

bool ExerciseReviewState::hasAnnotatedVideo() const
{
    return m_poseEstimation && m_poseEstimation->is_object() && m_poseEstimation->contains("annotatedVideoPath") &&
           (*m_poseEstimation)["annotatedVideoPath"].is_string();
}

void ExerciseReviewState::loadAnnotatedVideoDefault()
{
    const std::optional<std::string> path = annotatedVideoPath();
    if (!path)
        return;
    if (m_annotatedVideoUrl) {
        m_showAnnotatedVideo = true;
        return;
    }
    m_isLoadingAnnotatedVideo = true;
    whenDone(this, m_services.storageDownloadUrl(*path), [this](const std::string &url) {
        m_annotatedVideoUrl = url;
        m_showAnnotatedVideo = true;
        m_isLoadingAnnotatedVideo = false;
        emit changed();
    }, [this](const std::exception &error) {
        print("Error loading annotated video URL: ", error);
        m_isLoadingAnnotatedVideo = false;
        emit changed();
    });
}

void ExerciseReviewState::toggleAnnotatedVideo()
{
    const auto switched = [this] {
        m_activeVideoFile.reset();
        emit changed();
    };
    if (m_showAnnotatedVideo) {
        m_showAnnotatedVideo = false;
        switched();
        return;
    }
    if (m_annotatedVideoUrl) {
        m_showAnnotatedVideo = true;
        switched();
        return;
    }
    const std::optional<std::string> path = annotatedVideoPath();
    if (!path)
        return;
    m_isLoadingAnnotatedVideo = true;
    emit changed();
    whenDone(this, m_services.storageDownloadUrl(*path), [this, switched](const std::string &url) {
        m_annotatedVideoUrl = url;
        m_isLoadingAnnotatedVideo = false;
        m_showAnnotatedVideo = true;
        switched();
    }, [this](const std::exception &error) {
        print("Error getting annotated video URL: ", error);
        m_isLoadingAnnotatedVideo = false;
        emit changed();
    });
}

QFuture<std::optional<media::InMemoryFile>> ExerciseReviewState::downloadActiveVideo()
{
    if (m_showAnnotatedVideo && m_annotatedVideoUrl)
        return m_services.httpGet(*m_annotatedVideoUrl).then([](const std::optional<QByteArray> &body) {
            return body ? std::optional<media::InMemoryFile>(media::InMemoryFile{*body, "video/mp4"}) : std::nullopt;
        });
    if (!m_set || !m_set->attachment)
        return QtFuture::makeExceptionalFuture<std::optional<media::InMemoryFile>>(
            std::make_exception_ptr(std::runtime_error("the set has no video")));
    return m_services.downloadAttachment(*m_set->attachment);
}

void ExerciseReviewState::showError(const QString &message)
{
    if (m_services.dialogs)
        (void)m_services.dialogs->showErrorDialog({}, message);
}

void ExerciseReviewState::onDownloadVideo()
{
    const bool overlayElsewhere = m_showAnnotatedVideo && m_annotatedVideoUrl && !isFetchableVideoAddress(*m_annotatedVideoUrl);
    if (!m_set || !m_set->attachment || overlayElsewhere) {
        showError(noteText("noVideoUploaded"));
        return;
    }
    const auto failed = [this](const std::exception &error) {
        print("Error onDownloadVideo: ", error);
        showError(QString::fromStdString(
            services::text("app.exerciseSetNotePage.errorWithMessage", {{"error", std::string(error.what())}})));
    };
    const auto save = [this, failed] {
        if (!m_activeVideoFile) {
            failed(std::runtime_error("No video file"));
            return;
        }
        const std::string &mime = m_activeVideoFile->mimeType;
        const auto slash = mime.find('/');
        const QString extension = slash == std::string::npos || slash + 1 == mime.size()
                                      ? QStringLiteral("mp4")
                                      : QString::fromStdString(mime.substr(slash + 1));
        // Files held in memory have no path of their own, so they get the fixed name.
        whenDone(this, m_services.saveFile(extension, m_activeVideoFile->bytes, QStringLiteral("exercise-submission-video.mp4")),
                 [] { log().info("Downloaded video"); }, failed);
    };
    if (m_activeVideoFile) {
        save();
        return;
    }
    QFuture<std::optional<media::InMemoryFile>> download = downloadActiveVideo();
    if (m_services.dialogs)
        download = m_services.dialogs->showSpinnerWhile(std::move(download), {.message = noteText("downloadingVideo")});
    whenDone(this, std::move(download), [this, save](const std::optional<media::InMemoryFile> &file) {
        m_activeVideoFile = file;
        save();
    }, [failed](const std::exception &error) {
        print("Error downloading active video: ", error);
        failed(error);
    });
}

QString ExerciseReviewState::poseTaskStatusText() const
{
    const bool taskRunning = m_task && m_task->type == "poseEstimation" && m_task->isLoading();
    if (!taskRunning)
        return {};
    QString text = QString::fromStdString(m_task->status);
    if (m_task->progress)
        text += QStringLiteral(" (%1%)").arg(std::lround(*m_task->progress * 100));
    return text;
}

double ExerciseReviewState::poseTaskProgress() const
{
    return m_task && m_task->progress && !poseTaskStatusText().isEmpty() ? *m_task->progress : -1;
}

std::optional<BaseExerciseWorkout> ExerciseReviewState::exerciseWithSet() const
{
    if (!m_exercise)
        return std::nullopt;
    BaseExerciseWorkout exercise = *m_exercise;
    if (m_set)
        for (ExerciseSet &set : exercise.sets)
            if (set.id && set.id == m_set->id)
                set = *m_set;
    return exercise;
}

} // namespace movara
