#include "players/replay-camera.service.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QPen>
#include <QUuid>

#include <algorithm>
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
    auto controller = std::make_unique<ReplayCameraController>(camera, m_position, m_autoStream, m_encoder);
    m_controller = controller.get();
    return controller;
}

ReplayCameraController::ReplayCameraController(CameraDescription camera, std::shared_ptr<ReplayPosition> position,
                                               bool autoStream, ReplayVideoEncoder encoder)
    : m_camera(std::move(camera)), m_position(std::move(position)), m_autoStream(autoStream), m_encoder(std::move(encoder))
{
    const PoseRecording &recording = *m_position->recording;
    m_blank = QByteArray(qsizetype(recording.width) * recording.height * 4, '\0');
    m_timer.setTimerType(Qt::PreciseTimer);
    m_timer.setInterval(static_cast<int>(std::lround(1000.0 / recording.fps)));
    QObject::connect(&m_timer, &QTimer::timeout, this, [this]() { showNextFrame(); });
}

ReplayCameraController::~ReplayCameraController()
{
    dropFrames();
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
    dropFrames();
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
    if (m_encoder) {
        dropFrames();
        m_frames = std::make_unique<QFile>(
            QDir::temp().filePath(QStringLiteral("replay-frames-") + QUuid::createUuid().toString(QUuid::WithoutBraces) + QStringLiteral(".mjpeg")));
        if (!m_frames->open(QIODevice::WriteOnly)) {
            m_frames.reset();
            return QtFuture::makeExceptionalFuture(
                std::make_exception_ptr(CameraException("recordingUnavailable", "The replay camera cannot write its frames")));
        }
    }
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
    if (!m_encoder || !m_frames)
        return QtFuture::makeExceptionalFuture<std::string>(
            std::make_exception_ptr(CameraException("recordingUnavailable", "The replay camera records no video")));
    // A recording stopped before its first frame still has one.
    if (m_frames->size() == 0)
        recordFrame();
    m_frames->close();
    const QString frames = m_frames->fileName();
    m_frames.reset();
    return m_encoder(frames).then([frames](const QByteArray &mp4) {
        QFile::remove(frames);
        QFile video(QDir::temp().filePath(QStringLiteral("replay-") + QString::number(QDateTime::currentMSecsSinceEpoch()) +
                                          QStringLiteral("-") + QUuid::createUuid().toString(QUuid::Id128).left(8) + QStringLiteral(".mp4")));
        if (!video.open(QIODevice::WriteOnly) || video.write(mp4) != mp4.size())
            throw CameraException("recordingUnavailable", "The replay camera cannot write its video");
        return video.fileName().toStdString();
    }).onFailed([frames](const std::exception &e) -> std::string {
        QFile::remove(frames);
        throw CameraException("recordingUnavailable", std::string("The replay camera's video failed: ") + e.what());
    });
}

void ReplayCameraController::recordFrame()
{
    const PoseRecording &recording = *m_position->recording;
    QImage picture(recording.width, recording.height, QImage::Format_RGB32);
    picture.fill(QColor(0x12, 0x12, 0x12));
    if (!recording.frames.empty()) {
        QPainter painter(&picture);
        painter.setRenderHint(QPainter::Antialiasing);
        const QColor green(0x4C, 0xAF, 0x50);
        const double radius = std::max(3.0, recording.width / 80.0);
        const auto &poses = recording.frames[m_position->frame % recording.frames.size()];
        // The replayed skeleton: its bones, then every landmark as a dot over them.
        painter.setPen(QPen(green.lighter(130), std::max(2.0, radius / 2), Qt::SolidLine, Qt::RoundCap));
        for (const Pose &pose : poses)
            for (const auto &[from, to] : kPoseBones)
                if (const PoseLandmark *a = pose.find(from), *b = pose.find(to); a && b)
                    painter.drawLine(QPointF(a->x, a->y), QPointF(b->x, b->y));
        painter.setPen(Qt::NoPen);
        painter.setBrush(green);
        for (const Pose &pose : poses)
            for (const auto &landmark : pose.landmarks)
                if (landmark)
                    painter.drawEllipse(QPointF(landmark->x, landmark->y), radius, radius);
    }
    // FFmpeg reads JPEG images written one after the other as a video.
    picture.save(m_frames.get(), "JPEG", 80);
}

void ReplayCameraController::dropFrames()
{
    if (!m_frames)
        return;
    m_frames->close();
    m_frames->remove();
    m_frames.reset();
}

QSize ReplayCameraController::previewSize() const
{
    return QSize(m_position->recording->width, m_position->recording->height);
}

void ReplayCameraController::syncTimer()
{
    const bool wanted = m_autoStream && m_initialized && (m_handler || m_frames);
    if (wanted && !m_timer.isActive())
        m_timer.start();
    else if (!wanted)
        m_timer.stop();
}

bool ReplayCameraController::showNextFrame()
{
    if (!m_handler && !m_frames)
        return false;
    const size_t frames = m_position->recording->frames.size();
    m_position->frame = m_started ? (m_position->frame + 1) % frames : 0;
    m_started = true;
    if (m_frames)
        recordFrame();
    if (!m_handler)
        return true;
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
