#include "catalogue-media-painter.h"

#include "components/shared/anatomy-drawings/anatomy-drawing-renderer.h"
#include "components/shared/anatomy-drawings/anatomy-svgs.h"
#include "utils/app-themes.h"
#include "utils/questionnaire/questionnaire-constants.h"

#include <QFont>
#include <QLinearGradient>
#include <QPainter>
#include <QRadialGradient>
#include <QSvgRenderer>

#include <algorithm>
#include <cmath>

namespace movara::catalogue_media {

namespace {

using anatomy::MuscleGroupLists;

/// The static figures' proportions (their documents' view box).
constexpr double kFigureAspect = 125.0 / 240.0;
/// The pictures' figures stand in the middle third, so that a list row's square crop keeps both whole.
constexpr double kPictureFigureHeight = 300;
constexpr int kMostEquipment = 4;
/// Small enough that the pictures' equipment column stands beyond the crops of the App's 3:2 and narrower
/// cards, and whole in its 16:9 boxes and wide list rows.
constexpr double kEquipmentDisc = 40;
constexpr double kEquipmentGap = 8;
constexpr double kEquipmentMargin = 8;
/// The fade from one clip step to the next, in frames.
constexpr int kFadeFrames = 3;

QColor themeColor(const AdaptiveColor &color)
{
    return QColor::fromRgba(color.getColor(Brightness::dark));
}

/// The App's face for titles: the edition font's free stand-in (see the theme).
QFont titleFont(int pixelSize, QFont::Weight weight)
{
    QFont font(QStringLiteral("League Spartan"));
    font.setPixelSize(pixelSize);
    font.setWeight(weight);
    font.setHintingPreference(QFont::PreferNoHinting);
    return font;
}

QColor mixed(const QColor &a, const QColor &b, double share)
{
    return QColor::fromRgbF(float(a.redF() + (b.redF() - a.redF()) * share), float(a.greenF() + (b.greenF() - a.greenF()) * share),
                            float(a.blueF() + (b.blueF() - a.blueF()) * share));
}

/// The equipment drawings of the names, each drawing once, in the names' order.
QStringList equipmentDrawings(const QStringList &equipment)
{
    QStringList drawings;
    for (const QString &name : equipment) {
        const QString drawing = questionnaire::equipmentPicture(name.toStdString());
        if (!drawings.contains(drawing))
            drawings << drawing;
    }
    return drawings.mid(0, kMostEquipment);
}

/// The one muscle of a clip step lit in its own list's way.
MuscleGroupLists onlyLit(const QString &muscle, QStringList MuscleGroupLists::*list)
{
    MuscleGroupLists lit;
    lit.*list = QStringList{muscle};
    return lit;
}

struct ClipStep {
    MuscleGroupLists lit;
    QString caption;
};

std::vector<ClipStep> clipSteps(const MediaSubject &subject)
{
    std::vector<ClipStep> steps{{{}, {}}};
    for (auto list : {&MuscleGroupLists::primary, &MuscleGroupLists::primaryStretched, &MuscleGroupLists::secondary,
                      &MuscleGroupLists::secondaryStretched})
        for (const QString &muscle : subject.muscles.*list)
            steps.push_back({onlyLit(muscle, list), muscle});
    steps.push_back({subject.muscles, {}});
    return steps;
}

} // namespace

CatalogueMediaPainter::CatalogueMediaPainter()
{
    const AppTheme &theme = themes::movara();
    m_background = themeColor(theme.background10);
    m_accentDark = themeColor(theme.primaryAccentDark);
    m_primaryAccent = themeColor(theme.primaryAccent);
    m_secondaryAccent = themeColor(theme.secondaryAccent);
    m_text = themeColor(theme.text);
    m_textAlpha = themeColor(theme.textAlpha);
}

QImage CatalogueMediaPainter::backdrop(MediaLook look) const
{
    QImage image(kSize, QImage::Format_RGB32);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF area(QPointF(0, 0), QSizeF(kSize));
    QLinearGradient ground(area.topLeft(), area.bottomRight());
    switch (look) {
    case MediaLook::exercise:
        ground.setColorAt(0, m_background);
        ground.setColorAt(1, m_accentDark);
        break;
    case MediaLook::routine:
        ground.setColorAt(0, m_background);
        ground.setColorAt(1, mixed(m_background, m_secondaryAccent, 0.35));
        break;
    case MediaLook::program:
        ground.setColorAt(0, mixed(m_background, m_secondaryAccent, 0.3));
        ground.setColorAt(1, m_accentDark);
        break;
    }
    painter.fillRect(area, ground);
    // A soft light behind the figures.
    QRadialGradient glow(area.center(), kSize.height() * 0.55);
    QColor light = look == MediaLook::exercise ? m_primaryAccent : m_secondaryAccent;
    light.setAlphaF(0.18f);
    glow.setColorAt(0, light);
    light.setAlphaF(0);
    glow.setColorAt(1, light);
    painter.fillRect(area, glow);
    if (look == MediaLook::program) {
        // The program's card tells itself from a routine's by the rings of its weeks.
        QColor line = m_primaryAccent;
        line.setAlphaF(0.22f);
        QPen ring(line, 2);
        painter.setPen(ring);
        for (int i = 1; i <= 3; ++i)
            painter.drawEllipse(area.center(), kSize.height() * 0.2 * i + 40, kSize.height() * 0.2 * i + 40);
    }
    return image;
}

void CatalogueMediaPainter::paintFigures(QPainter &painter, const QRectF &box, const MuscleGroupLists &lit) const
{
    const anatomy::MuscleGroupColors colors(lit, Brightness::dark);
    const double height = box.height();
    const double width = height * kFigureAspect;
    const double gap = height * 0.08;
    const double left = box.center().x() - width - gap / 2;
    const QSize figure(int(std::lround(width)), int(std::lround(height)));
    painter.drawImage(QPointF(left, box.top()), anatomy::renderAnatomyDocument(anatomy::getSvgStringFront(colors, false), figure));
    painter.drawImage(QPointF(left + width + gap, box.top()),
                      anatomy::renderAnatomyDocument(anatomy::getSvgStringBack(colors, false), figure));
}

void CatalogueMediaPainter::paintEquipment(QPainter &painter, QPointF at, Qt::Orientation along,
                                           const QStringList &equipment) const
{
    for (const QString &drawing : equipmentDrawings(equipment)) {
        const QRectF circle(at, QSizeF(kEquipmentDisc, kEquipmentDisc));
        QColor ground = m_text;
        ground.setAlphaF(0.88f);
        painter.setPen(Qt::NoPen);
        painter.setBrush(ground);
        painter.drawEllipse(circle);
        // The drawings ship as the App's resources ("qrc:/assets/...").
        QSvgRenderer svg(QString(drawing).replace(QStringLiteral("qrc:"), QStringLiteral(":")));
        svg.render(&painter, circle.adjusted(6, 6, -6, -6));
        (along == Qt::Horizontal ? at.rx() : at.ry()) += kEquipmentDisc + kEquipmentGap;
    }
}

void CatalogueMediaPainter::paintFollowAlong(QPainter &painter, const std::vector<double> &chapters) const
{
    const QPointF centre(kSize.width() / 2.0, kSize.height() / 2.0);
    const double radius = 46;
    QColor disc = m_secondaryAccent;
    disc.setAlphaF(0.92f);
    painter.setPen(Qt::NoPen);
    painter.setBrush(disc);
    painter.drawEllipse(centre, radius, radius);
    const double side = radius * 0.9;
    const QPointF play[] = {centre + QPointF(-side * 0.4, -side * 0.55), centre + QPointF(side * 0.65, 0),
                            centre + QPointF(-side * 0.4, side * 0.55)};
    painter.setBrush(m_text);
    painter.drawPolygon(play, 3);
    // The chapters side by side, each as long as its share, a gap between them.
    const QRectF bar(140, kSize.height() - 44, kSize.width() - 280, 10);
    double left = bar.left();
    for (size_t i = 0; i < chapters.size(); ++i) {
        const double width = bar.width() * chapters[i];
        QColor part = i % 2 == 0 ? m_primaryAccent : m_secondaryAccent;
        painter.setBrush(part);
        painter.drawRoundedRect(QRectF(left, bar.top(), std::max(0.0, width - 4), bar.height()), 5, 5);
        left += width;
    }
}

QImage CatalogueMediaPainter::picture(const MediaJob &job) const
{
    QImage image = backdrop(job.look);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    const double top = (kSize.height() - kPictureFigureHeight) / 2;
    paintFigures(painter, QRectF(0, top, kSize.width(), kPictureFigureHeight), job.subject.muscles);
    // A column centred at the right: a card's or a list row's narrower crop leaves it out, a wide row keeps it whole.
    const qsizetype drawings = equipmentDrawings(job.subject.equipment).size();
    const double column = drawings * kEquipmentDisc + std::max<qsizetype>(0, drawings - 1) * kEquipmentGap;
    paintEquipment(painter, QPointF(kSize.width() - kEquipmentMargin - kEquipmentDisc, (kSize.height() - column) / 2),
                   Qt::Vertical, job.subject.equipment);
    if (!job.subject.chapters.empty())
        paintFollowAlong(painter, job.subject.chapters);
    return image;
}

QImage CatalogueMediaPainter::clipFrame(const MediaSubject &subject, const MuscleGroupLists &lit, const QString &caption) const
{
    QImage image = backdrop(MediaLook::exercise);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.setRenderHint(QPainter::TextAntialiasing);
    paintFigures(painter, QRectF(300, 20, 320, 320), lit);
    const QRectF words(32, 40, 270, 280);
    painter.setPen(m_text);
    painter.setFont(titleFont(36, QFont::Bold));
    QRectF title;
    painter.drawText(words, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextWordWrap, subject.title, &title);
    if (!caption.isEmpty()) {
        painter.setPen(m_secondaryAccent);
        painter.setFont(titleFont(24, QFont::Normal));
        painter.drawText(QRectF(words.left(), title.bottom() + 10, words.width(), 60), Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap,
                         caption);
    }
    paintEquipment(painter, QPointF(words.left(), kSize.height() - 16 - kEquipmentDisc), Qt::Horizontal, subject.equipment);
    return image;
}

std::vector<QImage> CatalogueMediaPainter::clipFrames(const MediaSubject &subject) const
{
    std::vector<QImage> frames;
    QImage previous;
    for (const ClipStep &step : clipSteps(subject)) {
        const QImage shown = clipFrame(subject, step.lit, step.caption);
        for (int frame = 0; frame < kStepFrames; ++frame) {
            if (previous.isNull() || frame >= kFadeFrames) {
                frames.push_back(shown);
                continue;
            }
            QImage blended = previous;
            QPainter painter(&blended);
            painter.setOpacity(double(frame + 1) / (kFadeFrames + 1));
            painter.drawImage(0, 0, shown);
            frames.push_back(blended);
        }
        previous = shown;
    }
    return frames;
}

} // namespace movara::catalogue_media
