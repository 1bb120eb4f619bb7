#include "components/pages/exercise-set-note.page/exercise-review.state.h"

#include "components/pages/exercise-set-note.page/set-video-download.h"
#include "components/pages/exercise-set-note.page/video-review-request.h"
#include "components/shared/dialogs/common-dialogs.h"
#include "embedding/standard-method-codec.h"
#include "models/services/model-services.h"
#include "utils/all-done.h"
#include "utils/logging.h"
#include "utils/when-done.h"

#include <QPointer>
#include <QPromise>

#include <algorithm>
#include <cmath>

namespace movara {

namespace {

QString noteText(const char *key) { return QString::fromStdString(services::text(std::string("app.exerciseSetNotePage.") + key)); }

void print(const std::string &what, const std::exception &error) { log().warning(what + error.what()); }

/// The back end's own words when it says a feature is off on this machine; else the fallback.
QString unavailableReasonOr(const std::exception &error, const QString &fallback)
{
    const auto *platform = dynamic_cast<const embedding::PlatformException *>(&error);
    if (platform && platform->code() == "unavailable" && platform->message() && !platform->message()->empty())
        return QString::fromStdString(*platform->message());
    return fallback;
}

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
    fetchAvailableMistakes();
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
        applyAiResults();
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

void ExerciseReviewState::withActiveVideo(std::function<void(const media::InMemoryFile &file)> use,
                                          std::function<void(const std::exception &error)> failed)
{
    const bool overlayElsewhere = m_showAnnotatedVideo && m_annotatedVideoUrl && !isFetchableVideoAddress(*m_annotatedVideoUrl);
    if (!m_set || !m_set->attachment || overlayElsewhere) {
        showError(noteText("noVideoUploaded"));
        return;
    }
    const auto useHeld = [this, use, failed] {
        if (!m_activeVideoFile) {
            failed(std::runtime_error("No video file"));
            return;
        }
        use(*m_activeVideoFile);
    };
    if (m_activeVideoFile) {
        useHeld();
        return;
    }
    QFuture<std::optional<media::InMemoryFile>> download = downloadActiveVideo();
    if (m_services.dialogs)
        download = m_services.dialogs->showSpinnerWhile(std::move(download), {.message = noteText("downloadingVideo")});
    whenDone(this, std::move(download), [this, useHeld](const std::optional<media::InMemoryFile> &file) {
        m_activeVideoFile = file;
        useHeld();
    }, [failed](const std::exception &error) {
        print("Error downloading active video: ", error);
        failed(error);
    });
}

/// The error of a video operation: printed under its own prefix and shown as "Error <message>".
std::function<void(const std::exception &)> ExerciseReviewState::videoFailure(const char *printed)
{
    return [this, printed](const std::exception &error) {
        print(printed, error);
        showError(QString::fromStdString(
            services::text("app.exerciseSetNotePage.errorWithMessage", {{"error", std::string(error.what())}})));
    };
}

void ExerciseReviewState::onDownloadVideo()
{
    const auto failed = videoFailure("Error onDownloadVideo: ");
    withActiveVideo([this, failed](const media::InMemoryFile &file) {
        const std::string &mime = file.mimeType;
        const auto slash = mime.find('/');
        const QString extension = slash == std::string::npos || slash + 1 == mime.size()
                                      ? QStringLiteral("mp4")
                                      : QString::fromStdString(mime.substr(slash + 1));
        // Files held in memory have no path of their own, so they get the fixed name.
        whenDone(this, m_services.saveFile(extension, file.bytes, QStringLiteral("exercise-submission-video.mp4")),
                 [] { log().info("Downloaded video"); }, failed);
    }, failed);
}

void ExerciseReviewState::onVideoEdited(std::function<void(const EditedVideo &video)> onEdited)
{
    const auto failed = videoFailure("Error onVideoEdited: ");
    withActiveVideo([this, failed, onEdited = std::move(onEdited)](const media::InMemoryFile &file) {
        if (!m_services.editVideo) {
            failed(std::runtime_error("No video editor"));
            return;
        }
        whenDone(this, m_services.editVideo(PickedVideo{std::nullopt, file.mimeType, file.bytes}),
                 [onEdited](const std::optional<EditedVideo> &edited) {
                     if (edited && onEdited)
                         onEdited(*edited);
                 }, failed);
    }, failed);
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

bool ExerciseReviewState::isAnnotatingImages() const
{
    return m_task && (m_task->status == "annotating" || m_task->status == "Annotating snapshots...");
}

std::vector<CommonMistake> ExerciseReviewState::selectedMistakes() const
{
    return setnote::selectedMistakesOf(m_availableMistakes);
}

bool ExerciseReviewState::takeAiResult(const std::optional<std::string> &result, const Json &mistakes)
{
    std::string key = result.value_or("");
    if (mistakes.is_array())
        for (const Json &mistake : mistakes)
            key += "\n" + (mistake.is_object() ? mistake.value("title", std::string()) : std::string());
    return !m_appliedAiResults.insert(key).second;
}

void ExerciseReviewState::updateClassifiedMistakes()
{
    m_classifiedMistakes = selectedMistakes();
    if (m_set)
        m_set->classifiedMistakes = m_classifiedMistakes;
}

void ExerciseReviewState::setClassifiedMistakesFromAI(const std::vector<CommonMistake> &mistakes)
{
    setnote::mergeAiMistakes(m_availableMistakes, mistakes);
    updateClassifiedMistakes();
    emit changed();
}

void ExerciseReviewState::fetchAvailableMistakes()
{
    m_isLoadingMistakes = true;
    m_mistakesError.clear();
    emit changed();
    const auto build = [this](const std::vector<CommonMistake> &presetMistakes) {
        log().info("Fetched " + std::to_string(presetMistakes.size()) + " common mistakes");
        // Read now, not before the preset's read: selections made meanwhile (an AI answer) count.
        const std::vector<CommonMistake> selected =
            !m_classifiedMistakes.empty() ? m_classifiedMistakes
                                          : (m_inputs.exerciseSet && m_inputs.exerciseSet->classifiedMistakes
                                                 ? *m_inputs.exerciseSet->classifiedMistakes
                                                 : std::vector<CommonMistake>{});
        const auto matches = [](const CommonMistake &a, const CommonMistake &b) { return a.id == b.id || a.title == b.title; };
        std::vector<CommonMistake> available;
        for (const CommonMistake &presetMistake : presetMistakes) {
            CommonMistake copy = presetMistake;
            copy.isSelected = std::any_of(selected.begin(), selected.end(),
                                          [&](const CommonMistake &chosen) { return matches(chosen, presetMistake); });
            available.push_back(std::move(copy));
        }
        for (const CommonMistake &chosen : selected)
            if (std::none_of(presetMistakes.begin(), presetMistakes.end(),
                             [&](const CommonMistake &presetMistake) { return matches(chosen, presetMistake); }))
                available.push_back(chosen);
        m_availableMistakes = std::move(available);
        m_isLoadingMistakes = false;
        emit changed();
    };
    const std::optional<std::string> presetId = m_exercise ? m_exercise->getPresetId() : std::nullopt;
    if (!presetId || !m_services.getPreset) {
        m_exercisePreset.reset();
        build({});
        return;
    }
    whenDone(this, m_services.getPreset(*presetId), [this, build](const std::shared_ptr<ExercisePreset> &preset) {
        m_exercisePreset = preset ? std::optional<ExercisePreset>(*preset) : std::nullopt;
        build(m_exercisePreset && m_exercisePreset->commonMistakes ? *m_exercisePreset->commonMistakes
                                                                   : std::vector<CommonMistake>{});
    }, [this](const std::exception &error) {
        // Cleared on failure too: a flag left set would keep the placeholders on screen for ever.
        log().severe(std::string("Error fetching common mistakes: ") + error.what());
        m_mistakesError = QString::fromUtf8(error.what());
        m_isLoadingMistakes = false;
        emit changed();
    });
}

void ExerciseReviewState::toggleMistake(const std::string &mistakeId)
{
    const auto found = std::find_if(m_availableMistakes.begin(), m_availableMistakes.end(),
                                    [&mistakeId](const CommonMistake &mistake) { return mistake.id == mistakeId; });
    if (found == m_availableMistakes.end())
        return;
    found->isSelected = !found->isSelected.value_or(false);
    updateClassifiedMistakes();
    emit changed();
}

void ExerciseReviewState::toggleExpanded(const std::string &mistakeId)
{
    if (!m_expandedMistakeIds.erase(mistakeId))
        m_expandedMistakeIds.insert(mistakeId);
    emit changed();
}

void ExerciseReviewState::addMistake(CommonMistake mistake)
{
    mistake.isSelected = true;
    m_availableMistakes.push_back(std::move(mistake));
    updateClassifiedMistakes();
    emit changed();
}

QFuture<void> ExerciseReviewState::saveMistakeToPreset(const CommonMistake &mistake)
{
    const std::optional<std::string> presetId = m_exercise ? m_exercise->getPresetId() : std::nullopt;
    if (!presetId || !m_services.getPreset || !m_services.addOrUpdatePreset)
        return QtFuture::makeReadyFuture();
    auto promise = std::make_shared<QPromise<void>>();
    promise->start();
    const auto snack = [this](const char *key, bool error) {
        if (m_services.showSnackbar)
            m_services.showSnackbar(noteText(key), error);
    };
    const auto failed = [promise, snack](const std::exception &error) {
        log().severe(std::string("Failed to add mistake to preset: ") + error.what());
        snack("failedToAddMistakeToPreset", true);
        promise->finish();
    };
    whenDone(this, m_services.getPreset(*presetId), [this, mistake, promise, snack, failed](const std::shared_ptr<ExercisePreset> &found) {
        if (!found) {
            promise->finish();
            return;
        }
        // A copy: the cached preset changes only through the write.
        ExercisePreset preset = *found;
        if (!preset.commonMistakes)
            preset.commonMistakes.emplace();
        CommonMistake added = mistake;
        added.isSelected.reset();
        preset.commonMistakes->push_back(added);
        whenDone(this, m_services.addOrUpdatePreset(preset), [promise, snack] {
            snack("mistakeAddedToPreset", false);
            promise->finish();
        }, failed);
    }, failed);
    return promise->future();
}

void ExerciseReviewState::applyAiResults()
{
    // Without the reply form (not yet joined) nothing is marked applied, so the result comes in later.
    if (!m_replyForm || !m_services.isCoach || !m_services.isCoach() || !m_task ||
        (m_task->status != "success" && m_task->status != "annotating"))
        return;
    Json mistakes = Json::array();
    if (m_task->mistakes)
        for (const CommonMistake &mistake : *m_task->mistakes)
            mistakes.push_back(mistake.toJson());
    // Every delivery of the task document comes here; the coach's edits made after the first one stay.
    if (takeAiResult(m_task->result, mistakes))
        return;
    if (m_task->result && !m_task->result->empty() && m_replyForm && m_replyForm->setMessageText)
        m_replyForm->setMessageText(*m_task->result);
    if (m_task->mistakes && !m_task->mistakes->empty())
        setClassifiedMistakesFromAI(*m_task->mistakes);
}

void ExerciseReviewState::submitForVideoReview()
{
    if (m_isAnalyzingVideo || !m_exercise || !m_set || (!m_set->hasVideoAttached() && !m_set->localVideoPath()))
        return;
    m_isAnalyzingVideo = true;
    m_reviewError.clear();
    emit changed();
    const auto failed = [this](const std::exception &error) {
        print("Error submitting for review: ", error);
        m_reviewError = unavailableReasonOr(error, QStringLiteral("Failed to analyze video. Please try again."));
        m_isAnalyzingVideo = false;
        emit changed();
    };
    const auto send = [this, failed](const std::optional<std::string> &playbackUrl) {
        try {
            if (!m_exercise || !m_set)
                throw std::runtime_error("the set is gone");
            setnote::VideoReviewCaller caller{.organizationId = m_services.organizationId ? m_services.organizationId() : std::nullopt,
                                              .isCoach = m_services.isCoach && m_services.isCoach(),
                                              .locale = m_services.locale ? m_services.locale() : std::string("en"),
                                              .playbackUrl = playbackUrl};
            const Json request = setnote::videoReviewRequest(*m_exercise, *m_set, caller, m_services.readOwnFile);
            whenDone(this, m_services.callFunction("reviewVideoExercise", request), [this](const Json &answer) {
                applyReviewAnswer(answer.is_object() ? answer : Json::object());
                m_isAnalyzingVideo = false;
                emit changed();
            }, failed);
        } catch (const std::exception &error) {
            failed(error);
        }
    };
    if (setnote::needsPlaybackUrl(*m_set) && m_set->attachment && m_services.resolvePlaybackUrl)
        whenDone(this, m_services.resolvePlaybackUrl(*m_set->attachment), send, failed);
    else
        send(std::nullopt);
}

void ExerciseReviewState::applyReviewAnswer(const Json &answer)
{
    const std::string name = m_exercise ? m_exercise->localizedName() : std::string();
    const bool coach = m_services.isCoach && m_services.isCoach();
    if (m_services.logEvent)
        m_services.logEvent("video_review_submitted",
                            Json{{"exercise_name", name},
                                 {"exercise_id", m_exercise ? m_exercise->entryId.value_or(m_exercise->id) : std::string()},
                                 {"is_coach", coach ? "true" : "false"}});
    if (!coach)
        return;
    const Json summary = answer.value("summary", Json());
    const Json mistakesJson = answer.value("mistakes", Json());
    // The task document carries the same result; it must not be put into the reply a second time.
    (void)takeAiResult(summary.is_string() ? std::optional<std::string>(summary.get<std::string>()) : std::nullopt,
                       mistakesJson);
    if (summary.is_string() && !summary.get<std::string>().empty() && m_replyForm && m_replyForm->setMessageText)
        m_replyForm->setMessageText(summary.get<std::string>());
    const Json urls = answer.value("annotatedSnapshotUrls", Json());
    if (urls.is_array() && m_replyForm && m_replyForm->addAttachment) {
        const int64_t now = m_services.nowMs ? m_services.nowMs() : 0;
        for (size_t i = 0; i < urls.size(); ++i)
            if (urls[i].is_string())
                m_replyForm->addAttachment(FileAttachment::fromUploadedFile(
                    "annotation_" + std::to_string(i) + ".png", "image", urls[i].get<std::string>(),
                    "annotation_" + std::to_string(now) + "_" + std::to_string(i), std::string("image/png")));
    }
    std::vector<CommonMistake> mistakes;
    if (mistakesJson.is_array())
        for (const Json &mistake : mistakesJson)
            mistakes.push_back(CommonMistake::fromJson(mistake));
    setClassifiedMistakesFromAI(mistakes);
}

void ExerciseReviewState::runPoseAnnotationCloudRun()
{
    if (m_isRunningPoseEstimation || !m_exercise || !m_set || !m_set->attachment || !m_set->attachment->hasUploadedFile() ||
        !m_services.resolvePlaybackUrl)
        return;
    m_isRunningPoseEstimation = true;
    m_poseError.clear();
    emit changed();
    const auto finish = [this] {
        m_isRunningPoseEstimation = false;
        emit changed();
    };
    const auto failed = [this, finish](const std::exception &error) {
        print("Error running pose estimation: ", error);
        m_poseError = unavailableReasonOr(error, {});
        finish();
    };
    whenDone(this, m_services.resolvePlaybackUrl(*m_set->attachment), [this, finish, failed](const std::optional<std::string> &url) {
        if (!url || url->empty() || !m_exercise || !m_set) {
            finish();
            return;
        }
        Json request = {{"videoUrl", *url}};
        // A copy: asking the exercise for its preset may fill its cache, which the reviewed entry must not carry.
        BaseExerciseWorkout exercise = *m_exercise;
        const ExercisePreset preset = exercise.getPreset();
        // The service counts by the camera's rep-tracking configuration, else by the ability.
        const std::optional<RepTrackingConfig> &config = preset.repTrackingConfig ? preset.repTrackingConfig : exercise.repTrackingConfig;
        if (config)
            request["repTrackingConfig"] = config->toJson();
        else if (const std::optional<std::string> ability = preset.correctedAbility())
            request["ability"] = *ability;
        const std::optional<std::string> uid = owner();
        request["userId"] = uid ? Json(*uid) : Json();
        request["exerciseSubmissionId"] = m_exercise->entryId.value_or(m_exercise->id);
        request["exerciseSetId"] = m_set->id ? Json(*m_set->id) : Json();
        whenDone(this, m_services.callFunction("runPoseEstimation", request), [this, finish](const Json &answer) {
            if (!answer.is_object()) {
                print("Error running pose estimation: ", std::runtime_error("the answer is no map"));
                finish();
                return;
            }
            m_poseEstimation = answer;
            if (m_set)
                m_set->poseEstimation = answer;
            loadAnnotatedVideoDefault();
            finish();
        }, failed);
    }, failed);
}

QFuture<std::vector<std::string>> ExerciseReviewState::generateAnnotationImages(
    const std::optional<std::set<std::string>> &keys, const std::optional<std::string> &submissionContext)
{
    const std::vector<CommonMistake> mistakes = selectedMistakes();
    const Json snapshots = m_poseEstimation && m_poseEstimation->is_object() ? m_poseEstimation->value("snapshots", Json::array())
                                                                            : Json::array();
    const Json references = mistakes.empty() ? Json::array()
                                             : setnote::annotationSnapshotReferences(snapshots, keys, m_services.readOwnFile);
    if (references.empty())
        return QtFuture::makeReadyFuture(std::vector<std::string>{});
    Json request = {{"exerciseName", m_exercise ? m_exercise->localizedName() : std::string()}, {"snapshots", references},
                    {"mistakes", Json::array()}};
    for (const CommonMistake &mistake : mistakes) {
        Json entry = {{"title", mistake.title.value_or("")}};
        if (mistake.description)
            entry["description"] = *mistake.description;
        request["mistakes"].push_back(entry);
    }
    if (submissionContext)
        request["submissionContext"] = *submissionContext;
    return m_services.callFunction("generateMistakeAnnotationImages", request).then([](const Json &answer) {
        std::vector<std::string> urls;
        const Json images = answer.is_object() ? answer.value("images", Json::array()) : Json::array();
        if (!images.is_array())
            throw std::runtime_error("\"images\" is no list");
        for (const Json &image : images)
            urls.push_back(image.at("publicUrl").get<std::string>());
        return urls;
    });
}

void ExerciseReviewState::removeSnapshot(int index)
{
    if (!m_poseEstimation || !m_poseEstimation->is_object())
        return;
    Json snapshots = m_poseEstimation->value("snapshots", Json::array());
    if (!snapshots.is_array() || index < 0 || size_t(index) >= snapshots.size())
        return;
    snapshots.erase(snapshots.begin() + index);
    (*m_poseEstimation)["snapshots"] = snapshots;
    if (m_set)
        m_set->poseEstimation = m_poseEstimation;
    emit changed();
}

} // namespace movara
