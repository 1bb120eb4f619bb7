// The AI video review: frames of a recorded set shown to the configured language model, its JSON review
// checked and written into the set's task document and the entry.
#include "host/services/backend/video-review-function.h"

#include "host/services/backend/backend-host.h"
#include "host/services/backend/set-video.h"
#include "host/services/media-processing/frame-extractor.h"

#include "backend/ai/ai-endpoint.h"
#include "backend/ai/chat-completions-client.h"
#include "backend/media/media-store.h"

#include <QBuffer>
#include <QByteArray>
#include <QDateTime>
#include <QImage>
#include <QTemporaryFile>
#include <QUuid>

#include <cmath>

namespace movara::host {

using backend::BackendError;
using backend::Json;

namespace {

constexpr const char *kReviewTasks = "AiAssistantTasks/";
constexpr size_t kLongestReviewText = 4000;
/// Frames go to the model no larger than this on their longer side: enough to judge a posture, and a
/// request of a few hundred kilobytes rather than megabytes.
constexpr int kFrameSide = 512;
/// The most bytes of a video sent along in the request: larger recordings are uploaded first.
constexpr qsizetype kMostVideoBytes = qsizetype(200) << 20;

int64_t reviewNowMs() { return QDateTime::currentMSecsSinceEpoch(); }

std::optional<std::string> reviewText(const Json &map, const char *key)
{
    const auto it = map.is_object() ? map.find(key) : map.end();
    if (it == map.end() || !it->is_string())
        return std::nullopt;
    std::string text = it->get<std::string>().substr(0, kLongestReviewText);
    const bool blank = text.find_first_not_of(" \t\r\n") == std::string::npos;
    return blank ? std::nullopt : std::optional<std::string>(std::move(text));
}

std::string requiredReviewText(const Json &data, const char *key)
{
    if (const auto text = reviewText(data, key))
        return *text;
    throw BackendError(backend::errorCodes::invalidArgument, std::string("\"") + key + "\" is needed");
}

/// A frame as the model reads it: a JPEG data address, scaled down.
std::string frameDataUrl(QImage image)
{
    if (image.width() > kFrameSide || image.height() > kFrameSide)
        image = image.scaled(kFrameSide, kFrameSide, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "JPEG", 80);
    return "data:image/jpeg;base64," + bytes.toBase64().toStdString();
}

/// An image that decodes, as a data address; none for bytes that are no image (nothing unchecked reaches the model).
std::optional<std::string> decodedFrame(const QByteArray &bytes)
{
    QImage image;
    if (!image.loadFromData(bytes))
        return std::nullopt;
    return frameDataUrl(std::move(image));
}

/// The frames of the video file at the fixed fractions of its length.
std::vector<std::string> framesOfVideo(const QString &file)
{
    std::vector<std::string> frames;
    const auto duration = videoDurationMs(file);
    if (!duration)
        return frames;
    for (const double fraction : VideoReviewFunction::kFrameFractions)
        if (const ExtractedFrame frame = extractFrame(file, int64_t(std::llround(double(*duration) * fraction))); frame.image)
            frames.push_back(frameDataUrl(*frame.image));
    return frames;
}

std::optional<int64_t> reviewWholeNumber(const Json &map, const char *key, int64_t least, int64_t most)
{
    const auto it = map.find(key);
    if (it == map.end() || !it->is_number())
        return std::nullopt;
    const double value = it->get<double>();
    if (value < double(least) || value > double(most))
        return std::nullopt;
    return int64_t(std::llround(value));
}

std::string reviewInstructions()
{
    return "You are a strength and movement coach reviewing a recorded set of an exercise from a few still frames "
           "in time order. Answer with one JSON object and nothing else: {\"summary\": a short written review for "
           "the athlete, \"mistakes\": [{\"title\", \"description\", \"solution\", \"severity\" (1 to 10), "
           "\"timestampSec\" (the second of the video where it shows, when known)}]}. Prefer the titles of the "
           "exercise's known common mistakes when one of them fits. List only mistakes the frames show.";
}

} // namespace

std::optional<Json> VideoReviewFunction::checkedReview(const Json &content)
{
    if (!content.is_object())
        return std::nullopt;
    const auto summary = reviewText(content, "summary");
    if (!summary)
        return std::nullopt;
    Json mistakes = Json::array();
    const auto listed = content.find("mistakes");
    if (listed != content.end() && listed->is_array())
        for (const Json &offered : *listed) {
            const auto title = reviewText(offered, "title");
            if (!title)
                continue;
            Json mistake = {{"id", QUuid::createUuid().toString(QUuid::WithoutBraces).toStdString()}, {"title", *title}};
            for (const char *key : {"description", "solution"})
                if (const auto text = reviewText(offered, key))
                    mistake[key] = *text;
            if (const auto severity = reviewWholeNumber(offered, "severity", 1, 10))
                mistake["severity"] = *severity;
            if (const auto at = offered.find("timestampSec"); at != offered.end() && at->is_number() && at->get<double>() >= 0)
                mistake["timestampSec"] = at->get<double>();
            mistakes.push_back(mistake);
        }
    return Json{{"summary", *summary}, {"mistakes", mistakes}};
}

/// One request: checked and its frames gathered on the worker, the model asked on the interface thread, the
/// review written on the worker.
class VideoReviewFunction::Run : public std::enable_shared_from_this<VideoReviewFunction::Run> {
public:
    Run(VideoReviewFunction &owner, Json data, Done done, Failed failed)
        : m_owner(owner), m_backend(owner.m_backend), m_data(std::move(data)), m_done(std::move(done)),
          m_failed(std::move(failed))
    {
    }

    void start()
    {
        std::weak_ptr<Run> weak = weak_from_this();
        m_backend.run<Json>([self = shared_from_this()] { return self->prepare(); },
                            [weak](Json) {
                                if (auto self = weak.lock())
                                    self->ask();
                            },
                            [weak](const BackendError &error) {
                                if (auto self = weak.lock())
                                    self->settle([self, error] { self->m_failed(error); });
                            });
    }

private:
    /// Worker thread.
    Json prepare()
    {
        m_caller = m_backend.callerUid();
        if (m_caller.empty())
            throw BackendError("unauthenticated", "sign in first");
        m_entryId = requiredReviewText(m_data, "exerciseSubmissionId");
        m_setId = requiredReviewText(m_data, "exerciseSetId");
        if (m_entryId.find('/') != std::string::npos || m_setId.find('/') != std::string::npos)
            throw BackendError(backend::errorCodes::invalidArgument, "the entry and set ids are plain names");
        checkCaller();
        const auto endpoint = backend::ai::readAiEndpoint(m_backend.configDir().toStdString());
        if (!endpoint)
            throw BackendError(backend::errorCodes::unavailable, "AI video review is not set up on this machine.");
        m_endpoint = backend::ai::usableAiEndpoint(m_backend.configDir().toStdString());

        const auto entry = m_backend.documents().getAsServer(entryPath());
        m_entry = entry ? entry->data : Json();
        const Json *sentExercise = m_data.contains("exercise") && m_data["exercise"].is_object() ? &m_data["exercise"] : nullptr;
        const Json *set = setOfExercise(m_entry, m_setId);
        if (!set && sentExercise)
            set = setOfExercise(*sentExercise, m_setId);
        if (!set)
            throw BackendError(backend::errorCodes::notFound, "The set is not in the entry.");
        m_question = questionFor(sentExercise ? *sentExercise : m_entry);
        gatherFrames(*set, sentExercise ? setOfExercise(*sentExercise, m_setId) : nullptr);
        if (m_frames.empty())
            throw BackendError(backend::errorCodes::invalidArgument, "The set has no video to review.");
        // The task's id comes from the request: a task of the same ids that another user's review keeps stays theirs.
        m_backend.requireTaskOf(m_ownerUid, taskPath());
        writeTask({{"status", "running"}, {"type", "videoReview"}, {"createdAt", reviewNowMs()}}, true);
        return Json::object();
    }

    /// The owner named in the request is checked against the session: the caller themselves, or someone who
    /// may see the owner's media. "isCoachingAssistant" may not claim more than the caller's user document.
    void checkCaller()
    {
        const Json named = m_data.value("userId", Json());
        m_ownerUid = named.is_string() && !named.get<std::string>().empty() ? named.get<std::string>() : m_caller;
        if (m_ownerUid.find('/') != std::string::npos || !m_backend.maySeeMediaOf(m_caller, m_ownerUid))
            throw BackendError(backend::errorCodes::permissionDenied, "The set is not the caller's to review.");
        const auto user = m_backend.documents().getAsServer("Users/" + m_caller);
        const bool coach = user && user->data.value("isCoach", Json()) == true;
        const auto owner = m_ownerUid == m_caller ? user : m_backend.documents().getAsServer("Users/" + m_ownerUid);
        if (owner && owner->data.value("organizationId", Json()).is_string())
            m_ownerOrganizationId = owner->data["organizationId"].get<std::string>();
        if (m_data.value("isCoachingAssistant", Json()) == true && !coach)
            throw BackendError(backend::errorCodes::permissionDenied, "Only a coach reviews as a coaching assistant.");
    }

    std::string entryPath() const { return "Users/" + m_ownerUid + "/ExerciseEntries/" + m_entryId; }
    std::string taskPath() const { return kReviewTasks + m_entryId + "#" + m_setId; }

    /// The exercise's name, instructions and the preset's common mistakes, as the model is told them.
    std::string questionFor(const Json &exercise)
    {
        std::string text = "Exercise: " + reviewText(m_data, "exerciseName").value_or(reviewText(exercise, "name").value_or("unnamed")) + "\n";
        Json preset;
        if (const auto presetId = reviewText(exercise, "presetId"))
            try {
                const Json answer = m_backend.executeRelational("GetPreset", {{"id", *presetId}, {"userId", m_caller}});
                for (const auto &[key, rows] : answer.items())
                    if (rows.is_array() && !rows.empty())
                        preset = rows[0];
            } catch (const BackendError &) {
                // A preset the caller cannot read leaves the review without its mistakes.
            }
        for (const char *key : {"instructions", "formCues", "description"})
            if (const auto value = reviewText(preset.is_object() ? preset : exercise, key))
                text += std::string(key) + ": " + *value + "\n";
        const Json known = preset.is_object() ? preset.value("commonMistakes", Json::array()) : Json::array();
        if (known.is_array() && !known.empty()) {
            text += "Known common mistakes:\n";
            for (const Json &mistake : known)
                if (const auto title = reviewText(mistake, "title"))
                    text += "- " + *title + ": " + reviewText(mistake, "description").value_or("") + "\n";
        }
        if (const auto locale = reviewText(m_data, "locale"))
            text += "Write the review in the language of the locale " + *locale + ".\n";
        return text;
    }

    /// The set's snapshots, else frames decoded from its video: the one sent along, else its upload here.
    void gatherFrames(const Json &storedSet, const Json *sentSet)
    {
        if (sentSet)
            for (const Json &snapshot : sentSet->value("poseEstimation", Json::object()).value("snapshots", Json::array()))
                if (m_frames.size() < kMostFrames && snapshot.is_object() && snapshot.value("base64", Json()).is_string())
                    if (auto frame = decodedFrame(QByteArray::fromBase64(QByteArray::fromStdString(snapshot["base64"].get<std::string>()))))
                        m_frames.push_back(std::move(*frame));
        if (!m_frames.empty())
            return;
        if (const Json video = m_data.value("video", Json()); video.is_object() && video.value("base64", Json()).is_string()) {
            const QByteArray bytes = QByteArray::fromBase64(QByteArray::fromStdString(video["base64"].get<std::string>()));
            if (bytes.size() > kMostVideoBytes)
                throw BackendError(backend::errorCodes::invalidArgument, "The video is too large to send along.");
            QTemporaryFile file;
            if (!file.open() || file.write(bytes) != bytes.size())
                throw BackendError(backend::errorCodes::internal, "The video could not be kept for decoding.");
            file.flush();
            m_frames = framesOfVideo(file.fileName());
            return;
        }
        if (const auto file = uploadedSetVideo(m_backend, storedSet, m_ownerUid))
            m_frames = framesOfVideo(QString::fromStdString(file->string()));
    }

    /// Worker thread.
    void writeTask(Json fields, bool fresh)
    {
        if (fresh) {
            fields["ownerId"] = m_ownerUid;
            // The coaches of the owner's organisation follow the review's progress, as they read the set.
            if (!m_ownerOrganizationId.empty())
                fields["organizationId"] = m_ownerOrganizationId;
        }
        m_backend.documents().commitAsServer({{backend::DocumentWrite::Kind::set, taskPath(), fields, !fresh}});
    }

    /// Interface thread.
    void ask()
    {
        if (m_settled)
            return;
        Json content = Json::array({{{"type", "text"}, {"text", m_question}}});
        for (const std::string &frame : m_frames)
            content.push_back({{"type", "image_url"}, {"image_url", {{"url", frame}}}});
        const Json body = {{"model", m_endpoint.modelFor(std::nullopt)},
                           {"messages", Json::array({{{"role", "system"}, {"content", reviewInstructions()}},
                                                     {{"role", "user"}, {"content", content}}})},
                           {"response_format", {{"type", "json_object"}}}};
        std::weak_ptr<Run> weak = weak_from_this();
        m_pending = m_owner.m_client->complete(
            m_endpoint, body, m_owner.m_timeout,
            [weak](Json answer) {
                if (auto self = weak.lock())
                    self->answered(answer);
            },
            [weak](const BackendError &error) {
                // A failing model server is a review that failed and may be tried again; "unavailable" stays
                // the answer of a machine where no model is set up, which the App shows as such.
                if (auto self = weak.lock())
                    self->fail(BackendError(backend::errorCodes::internal,
                                            backend::ai::withoutSecret(error.what(), self->m_endpoint.apiKey)));
            });
    }

    void answered(const Json &answer)
    {
        m_pending.reset();
        const Json choices = answer.value("choices", Json::array());
        const Json message = choices.is_array() && !choices.empty() && choices[0].is_object()
                                 ? choices[0].value("message", Json::object())
                                 : Json::object();
        const Json text = message.is_object() ? message.value("content", Json()) : Json();
        const auto review = checkedReview(text.is_string() ? Json::parse(text.get<std::string>(), nullptr, false) : Json());
        if (!review) {
            fail(BackendError(backend::errorCodes::internal, "The model's answer was no review."));
            return;
        }
        std::weak_ptr<Run> weak = weak_from_this();
        m_backend.run<Json>([self = shared_from_this(), review = *review] { return self->store(review); },
                            [weak](Json stored) {
                                if (auto self = weak.lock())
                                    self->settle([self, stored] { self->m_done(stored); });
                            },
                            [weak](const BackendError &error) {
                                if (auto self = weak.lock())
                                    self->fail(error);
                            });
    }

    /// Worker thread: the review into the set of the entry, then the task's success, so that a listener of
    /// the task finds the entry already written.
    Json store(const Json &review)
    {
        const auto entry = m_backend.documents().getAsServer(entryPath());
        if (entry && entry->data.contains("sets") && entry->data["sets"].is_array()) {
            Json sets = entry->data["sets"];
            for (Json &set : sets)
                if (set.is_object() && set.value("id", Json()) == Json(m_setId)) {
                    set["analysisResult"] = review["summary"];
                    set["classifiedMistakes"] = review["mistakes"];
                }
            m_backend.documents().commitAsServer({{backend::DocumentWrite::Kind::set, entryPath(), {{"sets", sets}}, true}});
        }
        writeTask({{"status", "success"}, {"result", review["summary"]}, {"mistakes", review["mistakes"]},
                   {"updatedAt", reviewNowMs()}}, false);
        return Json{{"summary", review["summary"]}, {"mistakes", review["mistakes"]}, {"annotatedSnapshotUrls", Json::array()}};
    }

    /// The task reads "error" before the caller hears of the failure.
    void fail(const BackendError &error)
    {
        m_pending.reset();
        std::weak_ptr<Run> weak = weak_from_this();
        m_backend.run<Json>(
            [self = shared_from_this(), message = std::string(error.what())] {
                self->writeTask({{"status", "error"}, {"error", message}, {"updatedAt", reviewNowMs()}}, false);
                return Json::object();
            },
            [weak, error](Json) {
                if (auto self = weak.lock())
                    self->settle([self, error] { self->m_failed(error); });
            },
            [weak, error](const BackendError &) {
                if (auto self = weak.lock())
                    self->settle([self, error] { self->m_failed(error); });
            });
    }

    void settle(const std::function<void()> &outcome)
    {
        if (m_settled)
            return;
        m_settled = true;
        m_pending.reset();
        outcome();
        m_owner.m_runs.erase(shared_from_this());
    }

    VideoReviewFunction &m_owner;
    BackendHost &m_backend;
    const Json m_data;
    Done m_done;
    Failed m_failed;
    std::shared_ptr<void> m_pending;
    bool m_settled = false;
    // Set by prepare on the worker before anything on the interface thread reads them.
    std::string m_caller;
    std::string m_ownerUid;
    std::string m_ownerOrganizationId;
    std::string m_entryId;
    std::string m_setId;
    Json m_entry;
    std::string m_question;
    std::vector<std::string> m_frames;
    backend::ai::AiEndpoint m_endpoint;
};

VideoReviewFunction::VideoReviewFunction(BackendHost &backend)
    : m_backend(backend), m_client(std::make_unique<backend::ai::ChatCompletionsClient>())
{
}

VideoReviewFunction::~VideoReviewFunction() = default;

void VideoReviewFunction::call(const Json &data, Done done, Failed failed)
{
    auto run = std::make_shared<Run>(*this, data, std::move(done), std::move(failed));
    m_runs.insert(run);
    run->start();
}

} // namespace movara::host
