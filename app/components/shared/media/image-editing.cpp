#include "components/shared/media/image-editing.h"

#include "components/shared/dialogs/common-dialogs.h"
#include "utils/logging.h"
#include "utils/when-done.h"

#include <QBuffer>
#include <QDateTime>
#include <QImage>
#include <QPromise>

#include <memory>
#include <stdexcept>

namespace movara {

namespace {

constexpr int kEditedImageQuality = 90;
const char *const kImageEditorBody = "qrc:/qt/qml/Movara/Shared/media/ImageAnnotationEditor.qml";

} // namespace

QString editedImageName(const QString &baseName, qint64 msSinceEpoch)
{
    return baseName + QStringLiteral("_edit_") + QString::number(msSinceEpoch) + QStringLiteral(".jpg");
}

ImageAnnotationEditorModel::ImageAnnotationEditorModel(QUrl source, QObject *parent)
    : QObject(parent), m_source(std::move(source)), m_color(palette().first().value<QColor>())
{
}

void ImageAnnotationEditorModel::setColor(const QColor &color)
{
    if (m_color == color)
        return;
    m_color = color;
    emit colorChanged();
}

QVariantList ImageAnnotationEditorModel::palette()
{
    // Red first: annotations point at faults; white and black for dark and light pictures.
    return {QColor(0xFFF44336), QColor(0xFFFFEB3B), QColor(0xFF4CAF50), QColor(0xFF2196F3), QColor(Qt::white),
            QColor(Qt::black)};
}

void ImageAnnotationEditorModel::beginStroke(qreal x, qreal y, qreal width)
{
    m_strokes.append(QVariantMap{{"color", m_color}, {"width", width}, {"points", QVariantList{x, y}}});
    emit strokesChanged();
}

void ImageAnnotationEditorModel::extendStroke(qreal x, qreal y)
{
    if (m_strokes.isEmpty())
        return;
    QVariantMap stroke = m_strokes.last().toMap();
    QVariantList points = stroke["points"].toList();
    points << x << y;
    stroke["points"] = points;
    m_strokes.last() = stroke;
    emit strokesChanged();
}

void ImageAnnotationEditorModel::undo()
{
    if (m_strokes.isEmpty())
        return;
    m_strokes.removeLast();
    emit strokesChanged();
}

void ImageAnnotationEditorModel::clear()
{
    if (m_strokes.isEmpty())
        return;
    m_strokes.clear();
    emit strokesChanged();
}

void ImageAnnotationEditorModel::transformStrokes(const QTransform &transform)
{
    if (m_strokes.isEmpty() || transform.isIdentity())
        return;
    for (QVariant &entry : m_strokes) {
        QVariantMap stroke = entry.toMap();
        const QVariantList points = stroke["points"].toList();
        QVariantList moved;
        for (qsizetype i = 0; i + 1 < points.size(); i += 2) {
            const QPointF point = transform.map(QPointF(points[i].toReal(), points[i + 1].toReal()));
            moved << point.x() << point.y();
        }
        stroke["points"] = moved;
        entry = stroke;
    }
    emit strokesChanged();
}

void ImageAnnotationEditorModel::finish(const QVariant &rendered)
{
    const QImage image = rendered.value<QImage>();
    QByteArray jpeg;
    QBuffer buffer(&jpeg);
    buffer.open(QIODevice::WriteOnly);
    if (image.isNull() || !image.convertToFormat(QImage::Format_RGB32).save(&buffer, "JPEG", kEditedImageQuality)) {
        log().severe("The annotated image could not be encoded");
        return;
    }
    emit finished(jpeg);
}

void ImageAnnotationEditorModel::close()
{
    emit closed();
}

DialogStack::Shown showFullScreenEditor(CommonDialogs &dialogs, const char *body, QObject *model)
{
    DialogStack::Request request;
    request.kind = DialogStack::Kind::FullScreen;
    request.dismissible = false;
    request.body = QUrl(QString::fromLatin1(body));
    request.bodyModel = model;
    return dialogs.stack().show(std::move(request));
}

QFuture<std::optional<EditedImage>> ImageEditing::editImageOfVideoFrame(const QString &baseName, qint64 positionMs,
                                                                        const VideoFile &video)
{
    auto promise = std::make_shared<QPromise<std::optional<EditedImage>>>();
    promise->start();
    SpinnerOptions spinner;
    spinner.message = QStringLiteral("Extracting image from video...");
    QFuture<std::optional<std::string>> frame =
        m_services.dialogs->showSpinnerWhile(m_services.frames->extractImageFromVideo(positionMs, video, std::nullopt), spinner);
    const auto fail = [promise](const std::string &why) {
        log().severe("Error extracting image from video: " + why);
        promise->setException(std::make_exception_ptr(std::runtime_error("Error extracting image from video: " + why)));
        promise->finish();
    };
    whenDone(
        continuationAnchor(), frame,
        [services = m_services, promise, baseName, fail](const std::optional<std::string> &path) {
            if (!path) {
                fail("no frame at this position");
                return;
            }
            openEditor(services, QUrl::fromLocalFile(QString::fromStdString(*path)), baseName)
                .then([promise](const std::optional<EditedImage> &edited) {
                    promise->addResult(edited);
                    promise->finish();
                });
        },
        [fail](const std::exception &e) { fail(e.what()); });
    return promise->future();
}

QFuture<std::optional<EditedImage>> ImageEditing::editNetworkImage(const QUrl &address)
{
    return openEditor(m_services, address, QStringLiteral("snapshot"));
}

QFuture<std::optional<EditedImage>> ImageEditing::openEditor(const Services &services, const QUrl &source,
                                                             const QString &baseName)
{
    // The dialog stack keeps the view model only by a weak pointer: it lives until the editor closes.
    auto *model = new ImageAnnotationEditorModel(source);
    DialogStack &stack = services.dialogs->stack();
    const DialogStack::Shown shown = showFullScreenEditor(*services.dialogs, kImageEditorBody, model);
    QObject::connect(model, &ImageAnnotationEditorModel::finished, model,
                     [&stack, id = shown.id, baseName, now = services.now](const QByteArray &jpeg) {
                         const qint64 at = now ? now() : QDateTime::currentMSecsSinceEpoch();
                         stack.close(id, QVariant::fromValue(EditedImage{jpeg, editedImageName(baseName, at)}));
                     });
    QObject::connect(model, &ImageAnnotationEditorModel::closed, model,
                     [&stack, id = shown.id] { stack.close(id, QVariant()); });
    QFuture<DialogOutcome> outcome = shown.outcome;
    return outcome.then([model](const DialogOutcome &outcome) -> std::optional<EditedImage> {
        model->deleteLater();
        if (outcome.value.metaType() != QMetaType::fromType<EditedImage>())
            return std::nullopt;
        return outcome.value.value<EditedImage>();
    });
}

} // namespace movara
