#pragma once

#include "components/shared/dialogs/dialog-stack.h"
#include "sdk/media-processing.client.h"

#include <QByteArray>
#include <QColor>
#include <QFuture>
#include <QObject>
#include <QString>
#include <QTransform>
#include <QUrl>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

#include <functional>
#include <optional>

namespace movara {

class CommonDialogs;

/// An annotated picture: in memory only, JPEG, named after its base, "_edit_" and the time it was made.
struct EditedImage {
    QByteArray bytes;
    QString fileName;
    QString mimeType = QStringLiteral("image/jpeg");
};

/// "snapshot_edit_1700000000000.jpg" for the base "snapshot" at that millisecond.
QString editedImageName(const QString &baseName, qint64 msSinceEpoch);

/// The annotation editor's state: the picture, the strokes drawn on it in the picture's own pixels, the pen
/// colour. Finishing hands over the rendered picture as JPEG; closing gives nothing.
class ImageAnnotationEditorModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the image editing routines")
    Q_PROPERTY(QUrl source READ source CONSTANT)
    /// [{color, width, points: [x0, y0, x1, y1, ...]}], oldest first.
    Q_PROPERTY(QVariantList strokes READ strokes NOTIFY strokesChanged)
    Q_PROPERTY(QColor color READ color WRITE setColor NOTIFY colorChanged)
    Q_PROPERTY(QVariantList palette READ palette CONSTANT)
    Q_PROPERTY(bool canUndo READ canUndo NOTIFY strokesChanged)
public:
    ImageAnnotationEditorModel(QUrl source, QObject *parent = nullptr);

    QUrl source() const { return m_source; }
    QVariantList strokes() const { return m_strokes; }
    QColor color() const { return m_color; }
    void setColor(const QColor &color);
    static QVariantList palette();
    bool canUndo() const { return !m_strokes.isEmpty(); }

    /// A stroke of the current colour, `width` picture pixels wide, starting at a point of the picture.
    Q_INVOKABLE void beginStroke(qreal x, qreal y, qreal width);
    Q_INVOKABLE void extendStroke(qreal x, qreal y);
    Q_INVOKABLE void undo();
    Q_INVOKABLE void clear();
    /// Moves every stroke's points with the picture when it is turned, flipped or cropped, so that the
    /// drawing stays on what it marks.
    void transformStrokes(const QTransform &transform);
    /// The view's rendering of the picture with its strokes (a grabbed image), encoded as JPEG.
    Q_INVOKABLE void finish(const QVariant &rendered);
    Q_INVOKABLE void close();

signals:
    void strokesChanged();
    void colorChanged();
    void finished(const QByteArray &jpeg);
    void closed();

private:
    QUrl m_source;
    QVariantList m_strokes;
    QColor m_color;
};

/// Shows an editor's QML body over the whole window, closed only by the editor itself.
DialogStack::Shown showFullScreenEditor(CommonDialogs &dialogs, const char *body, QObject *model);

/// Opens the annotation editor over the window on a frame of a video or on a picture at an address.
class ImageEditing {
public:
    struct Services {
        CommonDialogs *dialogs = nullptr;
        IFrameExtractor *frames = nullptr;
        std::function<qint64()> now;
    };

    explicit ImageEditing(Services services) : m_services(std::move(services)) {}

    /// Takes the frame under a spinner, then opens the editor on it; none when the user closes the editor.
    /// Fails when no frame could be taken.
    QFuture<std::optional<EditedImage>> editImageOfVideoFrame(const QString &baseName, qint64 positionMs,
                                                              const VideoFile &video);
    QFuture<std::optional<EditedImage>> editNetworkImage(const QUrl &address);

private:
    static QFuture<std::optional<EditedImage>> openEditor(const Services &services, const QUrl &source,
                                                          const QString &baseName);

    Services m_services;
};

} // namespace movara

Q_DECLARE_METATYPE(movara::EditedImage)
