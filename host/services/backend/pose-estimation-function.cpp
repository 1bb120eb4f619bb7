// The pose estimation of a recorded set: its uploaded video's frames through the pose landmark model, the watched
// joint's angle counted into repetitions, and their top and bottom frames stored for the set's review.
#include "host/services/backend/pose-estimation-function.h"

#include "host/services/backend/backend-host.h"
#include "host/services/backend/pose-analysis.h"
#include "host/services/backend/set-video.h"
#include "host/services/backend/waiting-run.h"
#include "host/services/media-processing/frame-extractor.h"
#include "host/services/media-processing/video-render.h"
#include "host/services/pose-landmarks/pose-landmarker.h"

#include "backend/media/media-store.h"

#include <QBuffer>
#include <QTransform>

#include <algorithm>
#include <atomic>
#include <mutex>
#include <optional>
#include <thread>

namespace movara::host {

using backend::BackendError;
using backend::Json;

namespace {

constexpr const char *kNoModel = "Pose estimation is not available on this machine: no pose model is installed.";

std::string poseText(const Json &data, const char *key)
{
    const auto it = data.is_object() ? data.find(key) : data.end();
    if (it == data.end() || !it->is_string() || it->get<std::string>().empty())
        throw BackendError(backend::errorCodes::invalidArgument, std::string("\"") + key + "\" is needed");
    if (it->get<std::string>().find('/') != std::string::npos)
        throw BackendError(backend::errorCodes::invalidArgument, std::string("\"") + key + "\" is a plain name");
    return it->get<std::string>();
}

std::string jpegBytes(const QImage &image)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "JPEG", 85);
    return bytes.toStdString();
}

/// How many models run side by side: a model keeps about one core busy, and the machine stays usable.
unsigned analysisThreads(size_t frames)
{
    const unsigned cores = std::max(1u, std::thread::hardware_concurrency());
    return unsigned(std::clamp<size_t>(std::min<size_t>(frames, cores / 4), 1, 4));
}

} // namespace

/// One call: the video found and checked on the worker, its frames analysed on threads of their own, the
/// snapshots and the set written on the worker.
class PoseEstimationFunction::Run : public WaitingRun<PoseEstimationFunction::Run> {
public:
    Run(PoseEstimationFunction &owner, Json data, Done done, Failed failed)
        : WaitingRun(owner.m_backend, std::move(done), std::move(failed),
                     [&owner](Run *run) {
                         std::erase_if(owner.m_runs, [run](const std::shared_ptr<Run> &held) { return held.get() == run; });
                     }),
          m_data(std::move(data))
    {
    }

    void start()
    {
        onWorker([](Run &self) { return self.prepare(); }, [](Run &self, Json) { self.analyseElsewhere(); });
    }

private:
    /// Worker thread.
    Json prepare()
    {
        const std::string caller = m_backend.callerUid();
        if (caller.empty())
            throw BackendError("unauthenticated", "sign in first");
        m_entryId = poseText(m_data, "exerciseSubmissionId");
        m_setId = poseText(m_data, "exerciseSetId");
        const Json named = m_data.value("userId", Json());
        m_ownerUid = named.is_string() && !named.get<std::string>().empty() ? named.get<std::string>() : caller;
        if (m_ownerUid.find('/') != std::string::npos || !m_backend.maySeeMediaOf(caller, m_ownerUid))
            throw BackendError(backend::errorCodes::permissionDenied, "The set is not the caller's to analyse.");
        const auto model = poseLandmarkModelPath(kModel);
        if (!model)
            throw BackendError(backend::errorCodes::unavailable, kNoModel);
        m_model = *model;
        const auto entry = m_backend.documents().getAsServer(entryPath());
        const Json *set = entry ? setOfExercise(entry->data, m_setId) : nullptr;
        if (!set)
            throw BackendError(backend::errorCodes::notFound, "The set is not in the entry.");
        const auto file = uploadedSetVideo(m_backend, *set, m_ownerUid);
        if (!file)
            throw BackendError(backend::errorCodes::invalidArgument, "The set has no uploaded video.");
        m_video = QString::fromStdString(file->string());
        m_rule = pose::RepRule::fromConfig(m_data.value("repTrackingConfig", Json()));
        return Json::object();
    }

    std::string entryPath() const { return "Users/" + m_ownerUid + "/ExerciseEntries/" + m_entryId; }

    /// Interface thread: the analysis goes to a thread of its own, which comes back to the worker to store.
    void analyseElsewhere()
    {
        std::weak_ptr<Run> weak = weak_from_this();
        m_thread = std::thread([this, weak] {
            std::optional<BackendError> failure;
            try {
                analyse();
            } catch (const std::exception &e) {
                failure = BackendError(backend::errorCodes::internal, std::string("The pose estimation failed: ") + e.what());
            }
            if (m_cancelled)
                return;
            m_backend.postToMain([weak, failure] {
                if (auto self = weak.lock()) {
                    if (failure)
                        self->fail(*failure);
                    else
                        self->storeOnWorker();
                }
            });
        });
    }

public:
    /// Interface thread: the analysis stops after the frames in hand and nothing more is answered.
    void stop()
    {
        m_cancelled = true;
        if (m_thread.joinable())
            m_thread.join();
    }

private:

    /// The video's picture at the position, upright.
    QImage frameAt(int64_t positionMs) const
    {
        const ExtractedFrame extracted = extractFrame(m_video, positionMs);
        if (!extracted.image)
            return {};
        return m_rotation ? extracted.image->transformed(QTransform().rotate(m_rotation)) : *extracted.image;
    }

    /// Analysis thread: every frame through a model of each thread, then the repetitions counted.
    void analyse()
    {
        std::string log;
        const auto metadata = videoMetadata(m_video, &log);
        if (!metadata || metadata->durationMs <= 0)
            throw std::runtime_error("the video cannot be read: " + log);
        m_rotation = metadata->rotation;
        const std::vector<int64_t> times = pose::sampleTimes(metadata->durationMs, kMostFrames, kClosestFramesMs);
        m_frames.resize(times.size());
        std::atomic<size_t> next = 0;
        std::mutex failed;
        std::string failure;
        std::vector<std::thread> workers;
        for (unsigned t = 0; t < analysisThreads(times.size()); ++t)
            workers.emplace_back([&] {
                try {
                    const std::unique_ptr<IPoseLandmarker> landmarker = createPoseLandmarker(m_model);
                    for (size_t i = next++; i < times.size() && !m_cancelled; i = next++) {
                        m_frames[i].timeMs = times[i];
                        const QImage frame = frameAt(times[i]);
                        if (!frame.isNull())
                            m_frames[i].pose = landmarker->detect(frame);
                    }
                } catch (const std::exception &e) {
                    const std::lock_guard lock(failed);
                    failure = e.what();
                    next = times.size();
                }
            });
        for (std::thread &worker : workers)
            worker.join();
        if (!failure.empty())
            throw std::runtime_error(failure);
        m_analysis = pose::countReps(m_frames, m_rule);
        // The repetitions' ends, as they are and with the skeleton: stored on the worker.
        for (const pose::CountedRep &rep : m_analysis.reps)
            for (const pose::RepEnd &end : {rep.top, rep.bottom}) {
                const QImage frame = frameAt(m_frames[end.frame].timeMs);
                if (frame.isNull() || !m_frames[end.frame].pose)
                    continue;
                m_pictures.push_back({end.frame, jpegBytes(frame), jpegBytes(pose::withSkeleton(frame, *m_frames[end.frame].pose))});
            }
    }

    /// Interface thread.
    void storeOnWorker()
    {
        onWorker([](Run &self) { return self.store(); }, [](Run &self, Json answer) { self.answer(answer); });
    }

    /// Worker thread: the snapshots stored for the owner, the answer written into the set.
    Json store()
    {
        Json snapshots = Json::array();
        for (size_t r = 0; r < m_analysis.reps.size(); ++r) {
            const pose::CountedRep &rep = m_analysis.reps[r];
            for (const auto &[end, position] : {std::pair{rep.top, "top"}, std::pair{rep.bottom, "bottom"}}) {
                const auto picture = std::find_if(m_pictures.begin(), m_pictures.end(),
                                                  [&end](const Picture &p) { return p.frame == end.frame; });
                if (picture == m_pictures.end())
                    continue;
                const std::string name = m_setId + "-rep" + std::to_string(r + 1) + "-" + position;
                snapshots.push_back({{"repNumber", int64_t(r + 1)},
                                     {"position", position},
                                     {"angle", std::round(end.angle)},
                                     {"timeMs", m_frames[end.frame].timeMs},
                                     {"storagePath", m_backend.media().storePrivateFile(m_ownerUid, name + "-pose.jpg", picture->withSkeleton)},
                                     {"rawStoragePath", m_backend.media().storePrivateFile(m_ownerUid, name + ".jpg", picture->raw)},
                                     {"landmarks", pose::landmarksJson(*m_frames[end.frame].pose)}});
            }
        }
        Json angles = Json::array();
        for (size_t i = 0; i < m_frames.size(); ++i)
            if (i < m_analysis.angles.size() && m_analysis.angles[i])
                angles.push_back({{"timeMs", m_frames[i].timeMs}, {"angle", std::round(*m_analysis.angles[i] * 10) / 10}});
        size_t found = 0;
        for (const pose::AnalysedFrame &frame : m_frames)
            found += frame.pose ? 1 : 0;
        const Json answer = {{"repCount", int64_t(m_analysis.reps.size())},
                             {"snapshots", snapshots},
                             {"joint", m_analysis.joint},
                             {"side", m_analysis.side},
                             {"angles", angles},
                             {"framesAnalysed", int64_t(m_frames.size())},
                             {"framesWithPose", int64_t(found)},
                             {"model", std::string("pose_landmark_") + kModel}};
        if (const auto entry = m_backend.documents().getAsServer(entryPath());
            entry && entry->data.contains("sets") && entry->data["sets"].is_array()) {
            Json sets = entry->data["sets"];
            for (Json &set : sets)
                if (set.is_object() && set.value("id", Json()) == Json(m_setId))
                    set["poseEstimation"] = answer;
            m_backend.documents().commitAsServer({{backend::DocumentWrite::Kind::set, entryPath(), {{"sets", sets}}, true}});
        }
        return answer;
    }

    void settling() override
    {
        if (m_thread.joinable())
            m_thread.join();
    }

    struct Picture {
        size_t frame;
        std::string raw;
        std::string withSkeleton;
    };

    const Json m_data;
    std::thread m_thread;
    std::atomic<bool> m_cancelled = false;
    // Set by prepare on the worker, then read by the analysis thread, then by store on the worker: each step
    // starts after the one before has ended.
    std::string m_ownerUid;
    std::string m_entryId;
    std::string m_setId;
    QString m_model;
    QString m_video;
    pose::RepRule m_rule;
    int m_rotation = 0;
    std::vector<pose::AnalysedFrame> m_frames;
    pose::RepAnalysis m_analysis;
    std::vector<Picture> m_pictures;
};

PoseEstimationFunction::PoseEstimationFunction(BackendHost &backend) : m_backend(backend) {}

PoseEstimationFunction::~PoseEstimationFunction()
{
    for (const std::shared_ptr<Run> &run : m_runs)
        run->stop();
}

void PoseEstimationFunction::call(const Json &data, Done done, Failed failed)
{
    auto run = std::make_shared<Run>(*this, data, std::move(done), std::move(failed));
    m_runs.insert(run);
    run->start();
}

} // namespace movara::host
