#pragma once

#include "catalogue-media-jobs.h"

#include <QColor>
#include <QImage>
#include <QSize>

#include <vector>

namespace movara::catalogue_media {

/// Draws the catalogue's pictures and the frames of its clips from what the App shows itself: the static
/// muscle figures (front and back) with the subject's muscles lit in the map's colours, the equipment
/// drawings, and the colours and face of the edition's theme in its dark brightness. Every call with the
/// same subject draws the same pixels.
class CatalogueMediaPainter {
public:
    /// The size of every picture and frame: the 16:9 box of the App's media views.
    static constexpr QSize kSize{640, 360};
    /// Frames per second of a clip, and how long each of its steps stands.
    static constexpr int kClipFps = 10;
    static constexpr int kStepFrames = 9;

    CatalogueMediaPainter();

    /// A preset's preview, or a routine's or a program's card.
    QImage picture(const MediaJob &job) const;
    /// A preset's clip: the figures bare under the exercise's name, then each of its muscles lit in turn
    /// (primary first) under the muscle's name, then all of them at once; each step stands kStepFrames.
    std::vector<QImage> clipFrames(const MediaSubject &subject) const;

private:
    QImage backdrop(MediaLook look) const;
    /// The front and back figures with the lists' muscles lit, fitted into the box side by side.
    void paintFigures(QPainter &painter, const QRectF &box, const anatomy::MuscleGroupLists &lit) const;
    /// Light discs from the first's top left on along the orientation, each holding one equipment drawing.
    void paintEquipment(QPainter &painter, QPointF at, Qt::Orientation along, const QStringList &equipment) const;
    /// A follow-along video's play symbol over the figures, and its chapters as a bar along the bottom.
    void paintFollowAlong(QPainter &painter, const std::vector<double> &chapters) const;
    QImage clipFrame(const MediaSubject &subject, const anatomy::MuscleGroupLists &lit, const QString &caption) const;

    QColor m_background;
    QColor m_accentDark;
    QColor m_primaryAccent;
    QColor m_secondaryAccent;
    QColor m_text;
    QColor m_textAlpha;
};

} // namespace movara::catalogue_media
