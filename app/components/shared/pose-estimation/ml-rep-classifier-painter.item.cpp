#include "components/shared/pose-estimation/ml-rep-classifier-painter.item.h"

#include "components/shared/pose-estimation/skeleton-strokes.h"

#include <QPainter>

namespace movara {

namespace {
const QColor kClassifierChainGreen(0x4C, 0xAF, 0x50);
}

QStringList MlRepClassifierPainter::chainNames() const
{
    QStringList names;
    for (PoseLandmarkType type : m_chain)
        names.append(QString::fromUtf8(poseLandmarkName(type).data(), qsizetype(poseLandmarkName(type).size())));
    return names;
}

void MlRepClassifierPainter::setChainNames(const QStringList &names)
{
    std::vector<PoseLandmarkType> chain;
    for (const QString &name : names) {
        if (const auto type = poseLandmarkFromName(name.toStdString()))
            chain.push_back(*type);
    }
    setChain(std::move(chain));
}

void MlRepClassifierPainter::setChain(std::vector<PoseLandmarkType> chain)
{
    if (chain == m_chain)
        return;
    m_chain = std::move(chain);
    emit chainChanged();
    requestRepaint();
}

void MlRepClassifierPainter::setMinVisibility(double value)
{
    if (value == m_minVisibility)
        return;
    m_minVisibility = value;
    emit minVisibilityChanged();
}

SkeletonDrawing MlRepClassifierPainter::drawing() const
{
    if (imageSize().isEmpty())
        return {};
    return chainSkeleton(poses().poses(), coordinates(), m_chain, m_minVisibility);
}

void MlRepClassifierPainter::paint(QPainter *painter)
{
    const SkeletonDrawing skeleton = drawing();
    painter->setRenderHint(QPainter::Antialiasing);
    for (const SkeletonLine &line : skeleton.lines) {
        if (line.highlighted)
            skeleton_strokes::drawLine(*painter, line, kClassifierChainGreen, 4.5);
        else
            skeleton_strokes::drawLine(*painter, line, QColor::fromRgbF(1, 1, 1, 0.85), 3);
    }
    for (const SkeletonDot &dot : skeleton.dots)
        skeleton_strokes::drawDot(*painter, dot.at, dot.highlighted ? kClassifierChainGreen : QColor(Qt::white),
                                  dot.highlighted ? 7 : 4);
}

} // namespace movara
