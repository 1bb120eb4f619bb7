#include "components/shared/media/video-edit.page-model.h"

#include "components/shared/dialogs/common-dialogs.h"
#include "utils/logging.h"
#include "utils/when-done.h"

#include <QBuffer>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QScreen>
#include <QTimer>

#include <algorithm>
#include <cmath>
#include <utility>
#include <stdexcept>

namespace movara {

namespace {

const char *const kVideoEditBody = "qrc:/qt/qml/Movara/Shared/media/VideoEditPage.qml";
const char *const kRenderFailed = "Error generating video";

QByteArray pngOf(const QVariant &value)
{
    if (value.metaType() == QMetaType::fromType<QByteArray>())
        return value.toByteArray();
    const QImage image = value.value<QImage>();
    if (image.isNull())
        return {};
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return png;
}

} // namespace

VideoEditPageModel::VideoEditPageModel(PickedVideo video, Services services, QObject *parent)
    : QObject(parent), m_video(std::move(video)), m_services(std::move(services)),
      m_ink(new ImageAnnotationEditorModel(QUrl(), this))
{
    const qint64 createdUs = m_services.nowUs ? m_services.nowUs() : QDateTime::currentMSecsSinceEpoch() * 1000;
    m_taskId = QString::number(createdUs);
    for (const VideoColourFilter &filter : videoColourFilters())
        m_filters.append(QVariantMap{{QStringLiteral("name"), QString::fromLatin1(filter.name)}, {QStringLiteral("preview"), QString()}});
    QTimer::singleShot(0, this, [this] { initializePlayer(); });
}

VideoEditPageModel::~VideoEditPageModel() = default;

VideoFile VideoEditPageModel::source() const
{
    return {std::nullopt, std::vector<uint8_t>(m_bytes.begin(), m_bytes.end()), m_video.mimeType};
}

void VideoEditPageModel::initializePlayer()
{
    QFuture<VideoMetadata> metadata;
    try {
        if (m_video.bytes) {
            m_bytes = *m_video.bytes;
        } else if (m_video.path) {
            QFile file(QString::fromStdString(*m_video.path));
            if (!file.open(QIODevice::ReadOnly))
                throw std::runtime_error("cannot read " + *m_video.path);
            m_bytes = file.readAll();
        } else {
            throw std::invalid_argument("the video has neither a file nor bytes");
        }
        metadata = m_services.editing->videoMetadata(source());
    } catch (const std::exception &e) {
        failLoading(e.what());
        return;
    }
    whenDone(
        this, metadata,
        [this](const VideoMetadata &read) {
            m_metadata = read;
            emit changed();
            QTimer::singleShot(0, this, [this] { generateThumbnails(); });
            log().info("Video metadata: " + std::to_string(read.durationMs));
            QFuture<void> opened;
            try {
                // A folder of its own per page: two pages, or a frame extraction, never share a copy.
                const QString root = m_services.temporaryRoot.isEmpty() ? QDir::tempPath() : m_services.temporaryRoot;
                QDir().mkpath(root);
                m_tempDir = std::make_unique<QTemporaryDir>(QDir(root).filePath(QStringLiteral("trim-XXXXXX")));
                if (!m_tempDir->isValid())
                    throw std::runtime_error("cannot create a temporary folder: " + m_tempDir->errorString().toStdString());
                const QString path = m_tempDir->filePath(QStringLiteral("video.") + trimCopyExtension(m_video.mimeType, m_video.path));
                QFile copy(path);
                if (!copy.open(QIODevice::WriteOnly) || copy.write(m_bytes) != m_bytes.size())
                    throw std::runtime_error("cannot write the temporary copy");
                copy.close();
                m_tempCopyPath = path;
                m_player = m_services.makePlayer();
                opened = m_player->open(path);
            } catch (const std::exception &e) {
                failLoading(e.what());
                return;
            }
            whenDone(
                this, opened,
                [this] {
                    m_player->setLooping(false);
                    m_player->setVolume(0);
                    m_player->pause();
                    if (m_phase == Closed)
                        return;
                    m_player->setListener([this] { onDurationChange(); });
                    m_phase = Editing;
                    emit changed();
                },
                [this](const std::exception &e) { failLoading(e.what()); });
        },
        [this](const std::exception &e) {
            log().severe(std::string("Error getting metadata: ") + e.what());
            failLoading(e.what());
        });
}

void VideoEditPageModel::failLoading(const std::string &error)
{
    log().severe("Error initializing player: " + error);
    if (m_phase == Closed)
        return;
    m_loadError = QStringLiteral("Error loading video: ") + QString::fromStdString(error);
    emit changed();
    if (m_services.showError)
        m_services.showError(m_loadError);
}

void VideoEditPageModel::generateThumbnails()
{
    if (m_phase == Closed || !m_metadata)
        return;
    const QScreen *screen = QGuiApplication::primaryScreen();
    const double width = m_services.screenWidth ? m_services.screenWidth() : (screen ? screen->size().width() : 1280);
    const double ratio = m_services.pixelRatio ? m_services.pixelRatio() : (screen ? screen->devicePixelRatio() : 1);
    const int side = trimThumbnailSide(width, ratio);
    QFuture<std::vector<QByteArray>> images;
    try {
        images = m_services.editing->videoThumbnails(source(), trimThumbnailTimes(m_metadata->durationMs), QSize(side, side));
    } catch (const std::exception &e) {
        log().severe(std::string("Error generating thumbnails: ") + e.what());
        return;
    }
    whenDone(
        this, images,
        [this](const std::vector<QByteArray> &made) {
            m_thumbnails.clear();
            for (const QByteArray &jpeg : made)
                m_thumbnails.append(QStringLiteral("data:image/jpeg;base64,") + QString::fromLatin1(jpeg.toBase64()));
            if (made.size() > size_t(kTrimThumbnailCount / 2))
                m_filterSample = QImage::fromData(made[size_t(kTrimThumbnailCount / 2)]);
            makeFilterPreviews();
            emit thumbnailsChanged();
        },
        [](const std::exception &e) { log().severe(std::string("Error generating thumbnails: ") + e.what()); });
}

void VideoEditPageModel::onDurationChange()
{
    m_playTimeMs = m_player->positionMs();
    emit playTimeChanged();
    std::optional<TrimSpan> loop;
    if (m_currentSpan && m_playTimeMs >= m_currentSpan->endMs)
        loop = m_currentSpan;
    else if (m_metadata && m_metadata->durationMs > 0 && m_playTimeMs >= m_metadata->durationMs)
        loop = TrimSpan{0, m_metadata->durationMs};
    if (!loop)
        return;
    // Back to the start of the span; a video the user set playing goes on playing from there.
    m_resumeAfterSeek = m_resumeAfterSeek || m_userPlaying;
    seekToPosition(*loop);
}

void VideoEditPageModel::seekToPosition(TrimSpan span)
{
    m_currentSpan = span;
    emit changed();
    if (m_isSeeking) {
        m_pendingSpan = span;
        return;
    }
    m_isSeeking = true;
    m_playTimeMs = span.startMs;
    emit playTimeChanged();
    m_player->pause();
    const auto done = [this] {
        m_isSeeking = false;
        if (m_pendingSpan) {
            const TrimSpan next = *m_pendingSpan;
            m_pendingSpan.reset();
            seekToPosition(next);
        } else if (std::exchange(m_resumeAfterSeek, false) && m_userPlaying && m_phase == Editing) {
            m_player->play();
        } else if (m_tool == Filter || m_tool == Blur) {
            refreshLookStill();
        }
        emit playTimeChanged();
    };
    whenDone(this, m_player->seekTo(span.startMs), done, [done](const std::exception &e) {
        log().warning(std::string("Seeking failed: ") + e.what());
        done();
    });
}

void VideoEditPageModel::play()
{
    m_userPlaying = true;
    if (m_player)
        m_player->play();
    emit playTimeChanged();
}

void VideoEditPageModel::pause()
{
    m_userPlaying = false;
    if (m_player)
        m_player->pause();
    emit playTimeChanged();
    // The look is shown again on the frame where the video stopped.
    if (m_tool == Filter || m_tool == Blur)
        refreshLookStill();
}

void VideoEditPageModel::setMuted(bool muted)
{
    m_muted = muted;
    // The player caps the volume at its full volume.
    if (m_player)
        m_player->setVolume(muted ? 0 : 100);
    emit changed();
}

void VideoEditPageModel::spanChanging()
{
    if (playing())
        pause();
}

void VideoEditPageModel::setSpan(qint64 startMs, qint64 endMs)
{
    if (!m_player || !m_metadata)
        return;
    const qint64 duration = m_metadata->durationMs;
    qint64 start = std::clamp<qint64>(startMs, 0, duration);
    qint64 end = std::clamp<qint64>(endMs, 0, duration);
    if (end - start < kShortestTrimSpanMs) {
        end = std::min(duration, start + kShortestTrimSpanMs);
        start = std::max<qint64>(0, end - kShortestTrimSpanMs);
    }
    seekToPosition({start, end});
}

void VideoEditPageModel::turn()
{
    VideoEditTransform next = m_transform;
    next.quarterTurns = (next.quarterTurns + 1) % 4;
    changeTransform(next);
}

void VideoEditPageModel::flip()
{
    VideoEditTransform next = m_transform;
    next.flipHorizontal = !next.flipHorizontal;
    changeTransform(next);
}

void VideoEditPageModel::changeTransform(const VideoEditTransform &next)
{
    const QSize upright = displaySize();
    if (!upright.isEmpty())
        m_ink->transformStrokes(uprightToRendered(upright, m_transform).inverted() * uprightToRendered(upright, next));
    m_transform = next;
    emit changed();
}

bool VideoEditPageModel::cropped() const
{
    return uprightCrop(displaySize(), m_transform) != QRect(QPoint(0, 0), displaySize());
}

QSize VideoEditPageModel::outputSize() const
{
    return turnedSize(uprightCrop(displaySize(), m_transform).size(), m_transform.quarterTurns);
}

void VideoEditPageModel::setCropRect(const QRectF &viewRect)
{
    if (displaySize().isEmpty())
        return;
    const QRectF before = cropRect();
    changeTransform(withCropFromView(displaySize(), m_transform, viewRect));
    // A frame moved keeps its shape; one resized by hand is free.
    const QSizeF after = cropRect().size();
    if (std::abs(after.width() - before.width()) > 1 || std::abs(after.height() - before.height()) > 1)
        m_cropAspect = 0;
    emit changed();
}

QStringList VideoEditPageModel::cropAspectNames()
{
    QStringList names;
    for (const CropAspect &aspect : cropAspects())
        names.append(QString::fromLatin1(aspect.name));
    return names;
}

void VideoEditPageModel::setCropAspect(int index)
{
    if (index < 0 || size_t(index) >= cropAspects().size() || displaySize().isEmpty())
        return;
    changeTransform(withCropFromView(displaySize(), m_transform, centredCropOfAspect(viewSize(), cropAspects()[size_t(index)].ratio)));
    m_cropAspect = index;
    emit changed();
}

void VideoEditPageModel::setFilter(int index)
{
    if (index < 0 || size_t(index) >= videoColourFilters().size() || index == m_filterIndex)
        return;
    m_filterIndex = index;
    emit changed();
    showLookStill();
}

void VideoEditPageModel::setBlur(double blur)
{
    blur = std::clamp(blur, 0.0, kMaxBlur);
    if (blur == m_blur)
        return;
    m_blur = blur;
    emit changed();
    showLookStill();
}

void VideoEditPageModel::setTool(Tool tool)
{
    if (tool == m_tool)
        return;
    m_tool = tool;
    emit changed();
    // The look is shown on a still frame: the video stands while it is chosen.
    if (tool == Filter || tool == Blur)
        pause();
}

std::vector<VideoColourMatrix> VideoEditPageModel::chosenMatrices() const
{
    const std::optional<VideoColourMatrix> &matrix = videoColourFilters()[size_t(m_filterIndex)].matrix;
    return matrix ? std::vector<VideoColourMatrix>{*matrix} : std::vector<VideoColourMatrix>{};
}

namespace {

QString jpegAddressOf(const QImage &image)
{
    QByteArray jpeg;
    QBuffer buffer(&jpeg);
    buffer.open(QIODevice::WriteOnly);
    image.convertToFormat(QImage::Format_RGB32).save(&buffer, "JPEG", 90);
    return QStringLiteral("data:image/jpeg;base64,") + QString::fromLatin1(jpeg.toBase64());
}

} // namespace

void VideoEditPageModel::makeFilterPreviews()
{
    if (m_filterSample.isNull())
        return;
    const QImage sample = m_filterSample.scaled(96, 96, Qt::KeepAspectRatioByExpanding, Qt::SmoothTransformation);
    const std::vector<VideoColourFilter> &filters = videoColourFilters();
    for (size_t i = 0; i < filters.size(); ++i) {
        QVariantMap entry = m_filters[qsizetype(i)].toMap();
        const std::vector<VideoColourMatrix> matrices =
            filters[i].matrix ? std::vector<VideoColourMatrix>{*filters[i].matrix} : std::vector<VideoColourMatrix>{};
        entry[QStringLiteral("preview")] = jpegAddressOf(withVideoLook(sample, matrices, 0));
        m_filters[qsizetype(i)] = entry;
    }
}

void VideoEditPageModel::refreshLookStill()
{
    if (!m_metadata || m_phase != Editing)
        return;
    const qint64 at = m_playTimeMs;
    if (m_stillAtMs == at && !m_stillFrame.isNull()) {
        showLookStill();
        return;
    }
    QFuture<std::vector<QByteArray>> frame;
    try {
        // A box of the picture's own shape: the frame comes back whole, upright.
        frame = m_services.editing->videoThumbnails(source(), {at}, displaySize());
    } catch (const std::exception &e) {
        log().warning(std::string("Error taking the look's frame: ") + e.what());
        return;
    }
    const int request = ++m_stillRequests;
    whenDone(
        this, frame,
        [this, at, request](const std::vector<QByteArray> &made) {
            // Only the newest request's frame is shown.
            if (request != m_stillRequests || made.empty())
                return;
            m_stillFrame = QImage::fromData(made.front());
            m_stillAtMs = at;
            showLookStill();
        },
        [](const std::exception &e) { log().warning(std::string("Error taking the look's frame: ") + e.what()); });
}

void VideoEditPageModel::showLookStill()
{
    const QString still = m_stillFrame.isNull() ? QString() : jpegAddressOf(withVideoLook(m_stillFrame, chosenMatrices(), m_blur));
    if (still == m_lookStill)
        return;
    m_lookStill = still;
    emit lookStillChanged();
}

void VideoEditPageModel::finish(const QVariantMap &completion)
{
    if (m_phase != Editing || m_generating)
        return;
    QVariantMap filled = completion;
    const QSize shown = displaySize();
    const auto fill = [&filled](const char *key, const QVariant &value) {
        if (!filled.contains(QLatin1String(key)))
            filled.insert(QLatin1String(key), value);
    };
    fill("startMs", spanStartMs());
    fill("endMs", spanEndMs());
    fill("layerCount", int(m_ink->strokes().size()));
    fill("transformed", changesPicture(shown, m_transform));
    // The crop on the upright picture: the whole of it when none was chosen.
    const QRect crop = uprightCrop(shown, m_transform);
    fill("cropX", crop.x());
    fill("cropY", crop.y());
    fill("cropWidth", crop.width());
    fill("cropHeight", crop.height());
    fill("quarterTurns", m_transform.quarterTurns);
    fill("flipHorizontal", m_transform.flipHorizontal);
    fill("flipVertical", m_transform.flipVertical);
    fill("blur", m_blur);
    QVariantList matrices;
    for (const VideoColourMatrix &matrix : chosenMatrices()) {
        QVariantList values;
        for (const float value : matrix)
            values.append(value);
        matrices.append(QVariant(values));
    }
    fill("colorMatrices", matrices);
    filled.insert(QStringLiteral("overlay"), pngOf(completion.value(QStringLiteral("overlay"))));
    generateVideo(videoEditCompletionOf(filled), [this] { close(); });
}

void VideoEditPageModel::generateVideo(const VideoEditCompletion &completion, std::function<void()> whenRendered)
{
    const auto failed = [this](const std::string &error) {
        m_generating = false;
        m_renderError = QString::fromLatin1(kRenderFailed);
        emit changed();
        if (m_services.showError)
            m_services.showError(m_renderError);
        log().severe(std::string(kRenderFailed) + ": " + error);
    };
    QFuture<QByteArray> rendering;
    try {
        pause();
        rendering = m_services.editing->renderVideo(source(), videoRenderRequestFor(completion, m_muted, m_taskId.toStdString()));
    } catch (const std::exception &e) {
        failed(e.what());
        return;
    }
    m_generating = true;
    m_renderError.clear();
    emit changed();
    whenDone(
        this, rendering,
        [this, whenRendered = std::move(whenRendered)](const QByteArray &bytes) {
            const qint64 at = m_services.nowMs ? m_services.nowMs() : QDateTime::currentMSecsSinceEpoch();
            m_renderedVideo = EditedVideo{bytes, editedVideoName(at)};
            m_generating = false;
            emit changed();
            if (whenRendered)
                whenRendered();
        },
        [failed](const std::exception &e) { failed(e.what()); });
}

void VideoEditPageModel::close()
{
    if (m_phase == Closed)
        return;
    m_phase = Closed;
    if (m_player)
        m_player->pause();
    emit changed();
    emit finishedWith(m_renderedVideo);
}

QFuture<std::optional<EditedVideo>> openVideoEditPage(CommonDialogs &dialogs, PickedVideo video,
                                                      VideoEditPageModel::Services services)
{
    // The dialog stack keeps the view model only by a weak pointer: it lives until the page closes, and with
    // it the player and the temporary copy.
    auto *model = new VideoEditPageModel(std::move(video), std::move(services));
    DialogStack &stack = dialogs.stack();
    const DialogStack::Shown shown = showFullScreenEditor(dialogs, kVideoEditBody, model);
    QObject::connect(model, &VideoEditPageModel::finishedWith, model,
                     [&stack, id = shown.id](const std::optional<EditedVideo> &result) {
                         stack.close(id, result ? QVariant::fromValue(*result) : QVariant());
                     });
    QFuture<DialogOutcome> outcome = shown.outcome;
    return outcome.then([model](const DialogOutcome &outcome) -> std::optional<EditedVideo> {
        model->deleteLater();
        if (outcome.value.metaType() != QMetaType::fromType<EditedVideo>())
            return std::nullopt;
        return outcome.value.value<EditedVideo>();
    });
}

} // namespace movara
