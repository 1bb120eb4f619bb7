#include "components/pages/pose-estimation-test-page/pose-estimation-test-page.view-model.h"

#include "i18n/translations.generated.h"
#include "utils/debug-print.h"
#include "utils/logging.h"
#include "utils/when-done.h"

#include <QFile>
#include <QImage>
#include <QPointer>
#include <QUrl>

#include <algorithm>
#include <stdexcept>
#include <utility>

namespace movara {

namespace {

/// The frame is decoded once for the detector and deleted: a JPEG is written and read far faster than a PNG.
constexpr int kFrameJpegQuality = 75;

/// Stops a camera's frames and releases it.
QFuture<void> stopAndDispose(const std::shared_ptr<ICameraController> &camera)
{
    if (!camera)
        return QtFuture::makeReadyFuture();
    return failedOnThrow([&camera] {
        QFuture<void> stopped = camera->isStreamingImages() ? camera->stopImageStream() : QtFuture::makeReadyFuture();
        return stopped.then(continuationAnchor(), [camera] { return camera->dispose(); }).unwrap();
    });
}

/// The frame as the detector takes it: BGRA rows of the picture's own size, not turned.
PoseInputImage inputImage(const QImage &picture)
{
    const QImage bgra = picture.convertToFormat(QImage::Format_ARGB32);
    return PoseInputImage{QByteArray(reinterpret_cast<const char *>(bgra.constBits()), bgra.sizeInBytes()),
                          bgra.size(), 0, int(bgra.bytesPerLine())};
}

void frameFailed(const std::string &why)
{
    debugPrint("Error processing video frame: " + why);
}

} // namespace

PoseEstimationTestPageViewModel::PoseEstimationTestPageViewModel(Services services, QObject *parent)
    : QObject(parent), m_services(std::move(services)), m_detector(m_services.makeDetector())
{
    initCamera();
}

PoseEstimationTestPageViewModel::~PoseEstimationTestPageViewModel()
{
    (void)stopAndDispose(std::exchange(m_camera, nullptr));
    disposeVideo();
    if (m_detector)
        m_detector->close();
}

QString PoseEstimationTestPageViewModel::title() const
{
    auto *texts = Texts::instance().devTools()->poseTest();
    return m_videoMode ? texts->videoTitle() : texts->cameraTitle();
}

bool PoseEstimationTestPageViewModel::showsProgress() const
{
    return m_problem.isEmpty() && (m_loading || (m_videoMode ? !videoReady() : !m_camera));
}

double PoseEstimationTestPageViewModel::videoAspectRatio() const
{
    const double ratio = m_video ? m_video->aspectRatio() : 0;
    return ratio > 0 ? ratio : 16.0 / 9.0;
}

PoseList PoseEstimationTestPageViewModel::poses() const
{
    return PoseList(std::make_shared<const std::vector<Pose>>(m_poses));
}

void PoseEstimationTestPageViewModel::initCamera()
{
    m_loading = true;
    m_videoMode = false;
    m_problem.clear();
    disposeVideo();
    emit changed();
    // Without a camera of the direction the page says why; the actions remain.
    whenDone(
        this, openCamera(),
        [this] {
            m_loading = false;
            emit changed();
        },
        [this](const std::exception &e) {
            log().warning(std::string("The pose test page's camera did not open: ") + e.what());
            m_problem = Texts::instance().devTools()->poseTest()->cameraNotAvailable(QString::fromUtf8(e.what()));
            emit changed();
        });
}

QFuture<void> PoseEstimationTestPageViewModel::openCamera()
{
    QPointer<PoseEstimationTestPageViewModel> guard(this);
    QFuture<std::vector<CameraDescription>> listed =
        m_cameras ? QtFuture::makeReadyFuture(*m_cameras)
                  : failedOnThrow([this] { return m_services.cameras->availableCameras(); });
    return listed
        .then(continuationAnchor(),
              [guard](const std::vector<CameraDescription> &cameras) {
                  if (!guard)
                      return QtFuture::makeReadyFuture();
                  guard->m_cameras = cameras;
                  return stopAndDispose(std::exchange(guard->m_camera, nullptr));
              })
        .unwrap()
        .then(continuationAnchor(), [guard] {
            if (!guard)
                return QtFuture::makeReadyFuture();
            const CameraLensDirection wanted = guard->m_front ? CameraLensDirection::front : CameraLensDirection::back;
            const auto camera = std::find_if(guard->m_cameras->begin(), guard->m_cameras->end(),
                                             [wanted](const CameraDescription &c) { return c.lensDirection == wanted; });
            if (camera == guard->m_cameras->end())
                throw std::runtime_error(guard->m_front ? "no camera faces front" : "no camera faces back");
            guard->m_camera = guard->m_services.cameras->createController(*camera, ResolutionPreset::medium,
                                                                          ImageFormatGroup::bgra8888);
            return guard->m_camera->initialize();
        })
        .unwrap();
}

void PoseEstimationTestPageViewModel::switchCamera()
{
    m_front = !m_front;
    initCamera();
}

void PoseEstimationTestPageViewModel::pickVideo()
{
    whenDone(
        this, failedOnThrow([this] { return m_services.pickVideo(); }),
        [this](const std::optional<std::string> &path) {
            if (!path)
                return;
            const std::string picked = *path;
            whenDone(
                this, stopAndDispose(std::exchange(m_camera, nullptr)), [this, picked] { openVideo(picked); },
                [this, picked](const std::exception &e) {
                    log().warning(std::string("The pose test page's camera: ") + e.what());
                    openVideo(picked);
                });
        },
        [](const std::exception &e) { log().warning(std::string("The video picker failed: ") + e.what()); });
}

void PoseEstimationTestPageViewModel::openVideo(const std::string &path)
{
    // Only one video and one frame timer exist at a time.
    disposeVideo();
    m_videoMode = true;
    m_loading = true;
    m_problem.clear();
    m_videoPath = path;
    std::shared_ptr<followalong::IVideoController> video = m_services.makeVideo(QUrl::fromLocalFile(QString::fromStdString(path)));
    m_video = video;
    connect(video.get(), &followalong::IVideoController::changed, this, &PoseEstimationTestPageViewModel::changed);
    emit changed();
    whenDone(
        this, failedOnThrow([&video] { return video->initialize(); }),
        [this, video] {
            if (m_video != video)
                return;
            video->setLooping(true);
            video->play();
            m_timer = m_services.makeTimer();
            connect(m_timer.get(), &followalong::IPageTimer::timeout, this, &PoseEstimationTestPageViewModel::processVideoFrame);
            m_timer->start(kFrameIntervalMs, true);
            m_loading = false;
            emit changed();
        },
        [this, video](const std::exception &e) {
            log().warning(std::string("The picked video cannot be opened: ") + e.what());
            if (m_video != video)
                return;
            m_problem = Texts::instance().devTools()->poseTest()->videoCannotOpen(QString::fromUtf8(e.what()));
            emit changed();
        });
}

void PoseEstimationTestPageViewModel::disposeVideo()
{
    if (m_timer)
        m_timer->stop();
    m_timer.reset();
    if (m_video)
        disconnect(m_video.get(), nullptr, this, nullptr);
    m_video.reset();
    m_videoPath.reset();
    m_poses.clear();
    m_frameSize.reset();
}

void PoseEstimationTestPageViewModel::processVideoFrame()
{
    if (!videoReady() || m_processing || !m_detector || !m_services.frames)
        return;
    m_processing = true;
    const int64_t positionMs = m_video->positionUs() / 1000;
    const std::string path = *m_videoPath;
    // The frame in work does not keep the video alive: one released meanwhile is released at once.
    const std::weak_ptr<followalong::IVideoController> video = m_video;
    const auto failed = [this](const std::exception &e) {
        frameFailed(e.what());
        m_processing = false;
    };
    whenDone(
        this, failedOnThrow([&] { return m_services.frames->extractImageFromVideo(positionMs, VideoFile{path, {}, {}}, kFrameJpegQuality); }),
        [this, video, path, positionMs, failed](const std::optional<std::string> &file) {
            if (!file || !isVideo(video)) {
                if (file)
                    QFile::remove(QString::fromStdString(*file));
                m_processing = false;
                return;
            }
            const QString frameFile = QString::fromStdString(*file);
            const QImage picture(frameFile);
            if (picture.isNull()) {
                QFile::remove(frameFile);
                frameFailed("the frame cannot be decoded");
                m_processing = false;
                return;
            }
            const QSize size = picture.size();
            const PoseInputImage input = inputImage(picture);
            whenDone(
                this, failedOnThrow([&] { return m_detector->detect(input, path, positionMs); }),
                [this, video, size, frameFile](const std::vector<DetectedPose> &poses) {
                    QFile::remove(frameFile);
                    m_processing = false;
                    if (!isVideo(video))
                        return;
                    m_poses = poses;
                    m_frameSize = size;
                    emit changed();
                },
                [frameFile, failed](const std::exception &e) {
                    QFile::remove(frameFile);
                    failed(e);
                });
        },
        failed);
}

} // namespace movara
