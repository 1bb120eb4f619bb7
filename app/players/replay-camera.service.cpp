#include "players/replay-camera.service.h"

#include <QFile>

#include <cmath>
#include <stdexcept>

namespace movara {

namespace {

CameraLensDirection replayLens(const std::string &text)
{
    if (text == "front")
        return CameraLensDirection::front;
    if (text == "external")
        return CameraLensDirection::external;
    return CameraLensDirection::back;
}

CameraLensType replayLensType(const std::string &text)
{
    if (text == "wide")
        return CameraLensType::wide;
    if (text == "telephoto")
        return CameraLensType::telephoto;
    if (text == "ultraWide")
        return CameraLensType::ultraWide;
    return CameraLensType::unknown;
}

double replayNumber(const Json &json, const char *key)
{
    const auto found = json.find(key);
    if (found == json.end() || !found->is_number())
        throw JsonTypeError(key, "must be a number");
    return found->get<double>();
}

Pose replayPose(const Json &json)
{
    if (!json.is_object())
        throw JsonTypeError("frames", "a pose must be a map");
    Pose pose;
    for (const auto &[name, values] : json.items()) {
        const std::optional<PoseLandmarkType> type = poseLandmarkFromName(name);
        if (!type)
            throw JsonTypeError("frames", "unknown landmark " + name);
        if (!values.is_array() || values.size() != 4)
            throw JsonTypeError("frames", "a landmark is [x, y, z, likelihood]");
        for (const Json &value : values)
            if (!value.is_number())
                throw JsonTypeError("frames", "a landmark holds numbers");
        pose.set(PoseLandmark{*type, values[0].get<double>(), values[1].get<double>(), values[2].get<double>(),
                              values[3].get<double>()});
    }
    return pose;
}

} // namespace

PoseRecording PoseRecording::fromJson(const Json &json)
{
    if (!json.is_object())
        throw JsonTypeError("", "a recording must be a map");
    PoseRecording recording;
    const auto cameras = json.find("cameras");
    if (cameras == json.end() || !cameras->is_array() || cameras->empty())
        throw JsonTypeError("cameras", "must list at least one camera");
    for (const Json &camera : *cameras) {
        if (!camera.is_object() || !camera.contains("name") || !camera["name"].is_string())
            throw JsonTypeError("cameras", "a camera needs a name");
        recording.cameras.push_back(CameraDescription{camera["name"].get<std::string>(),
                                                      replayLens(camera.value("lensDirection", std::string("back"))),
                                                      camera.value("sensorOrientation", 0),
                                                      replayLensType(camera.value("lensType", std::string()))});
    }
    recording.width = static_cast<int>(replayNumber(json, "width"));
    recording.height = static_cast<int>(replayNumber(json, "height"));
    recording.fps = replayNumber(json, "fps");
    if (recording.width <= 0 || recording.height <= 0 || recording.width > 4096 || recording.height > 4096)
        throw JsonTypeError("width", "the image size must lie between 1 and 4096");
    if (!(recording.fps > 0 && recording.fps <= 240))
        throw JsonTypeError("fps", "must lie between 0 and 240");
    const auto frames = json.find("frames");
    if (frames == json.end() || !frames->is_array() || frames->empty())
        throw JsonTypeError("frames", "must hold at least one frame");
    for (const Json &frame : *frames) {
        if (!frame.is_array())
            throw JsonTypeError("frames", "a frame is a list of poses");
        std::vector<Pose> poses;
        for (const Json &pose : frame)
            poses.push_back(replayPose(pose));
        recording.frames.push_back(std::move(poses));
    }
    return recording;
}

PoseRecording PoseRecording::load(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw std::runtime_error("cannot read the pose recording " + path.toStdString());
    return fromJson(json::parse(file.readAll().toStdString(), "recording"));
}

QFuture<std::vector<CameraDescription>> ReplayCameraService::availableCameras()
{
    return QtFuture::makeReadyFuture(m_position->recording->cameras);
}

std::unique_ptr<ICameraController> ReplayCameraService::createController(const CameraDescription &camera,
                                                                         ResolutionPreset, ImageFormatGroup)
{
    auto controller = std::make_unique<ReplayCameraController>(camera, m_position, m_autoStream);
    m_controller = controller.get();
    return controller;
}

ReplayCameraController::ReplayCameraController(CameraDescription camera, std::shared_ptr<ReplayPosition> position,
                                               bool autoStream)
    : m_camera(std::move(camera)), m_position(std::move(position)), m_autoStream(autoStream)
{
    const PoseRecording &recording = *m_position->recording;
    m_blank = QByteArray(qsizetype(recording.width) * recording.height * 4, '\0');
    m_timer.setTimerType(Qt::PreciseTimer);
    m_timer.setInterval(static_cast<int>(std::lround(1000.0 / recording.fps)));
    QObject::connect(&m_timer, &QTimer::timeout, this, [this]() { showNextFrame(); });
}

QFuture<void> ReplayCameraController::initialize()
{
    m_initialized = true;
    return QtFuture::makeReadyFuture();
}

QFuture<void> ReplayCameraController::dispose()
{
    m_initialized = false;
    m_streaming = false;
    m_recording = false;
    m_handler = {};
    syncTimer();
    return QtFuture::makeReadyFuture();
}

QFuture<void> ReplayCameraController::startImageStream(FrameHandler onFrame)
{
    m_handler = std::move(onFrame);
    m_streaming = true;
    syncTimer();
    return QtFuture::makeReadyFuture();
}

QFuture<void> ReplayCameraController::stopImageStream()
{
    m_streaming = false;
    if (!m_recording)
        m_handler = {};
    syncTimer();
    return QtFuture::makeReadyFuture();
}

QFuture<void> ReplayCameraController::startVideoRecording(FrameHandler onAvailable)
{
    m_handler = std::move(onAvailable);
    m_recording = true;
    syncTimer();
    return QtFuture::makeReadyFuture();
}

QFuture<std::string> ReplayCameraController::stopVideoRecording()
{
    m_recording = false;
    if (!m_streaming)
        m_handler = {};
    syncTimer();
    return QtFuture::makeExceptionalFuture<std::string>(
        std::make_exception_ptr(CameraException("recordingUnavailable", "The replay camera records no video")));
}

QSize ReplayCameraController::previewSize() const
{
    return QSize(m_position->recording->width, m_position->recording->height);
}

void ReplayCameraController::syncTimer()
{
    const bool wanted = m_autoStream && m_initialized && m_handler;
    if (wanted && !m_timer.isActive())
        m_timer.start();
    else if (!wanted)
        m_timer.stop();
}

bool ReplayCameraController::showNextFrame()
{
    if (!m_handler)
        return false;
    const size_t frames = m_position->recording->frames.size();
    m_position->frame = m_started ? (m_position->frame + 1) % frames : 0;
    m_started = true;
    const PoseRecording &recording = *m_position->recording;
    // The handler may stop the stream (and drop itself) while it runs: it is called from a copy.
    const FrameHandler handler = m_handler;
    handler(CameraFrame{recording.width, recording.height, {CameraFramePlane{m_blank, recording.width * 4}}});
    return true;
}

QFuture<std::vector<DetectedPose>> ReplayPoseDetector::processImage(const PoseInputImage &)
{
    const PoseRecording &recording = *m_position->recording;
    return QtFuture::makeReadyFuture(recording.frames[m_position->frame % recording.frames.size()]);
}

} // namespace movara
