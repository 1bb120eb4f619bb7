// An independent renderer against ours: every figure written as an SVG document and rendered by
// rsvg-convert must show what QPainter paints from the same geometry, up to the antialiased edges.
#include "components/shared/interactive-anatomy-view/anatomy-figure-painters.h"

#include <QImage>
#include <QPainter>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

using namespace movara::anatomy;

namespace {

/// A colour of its own for every region, so that a region drawn in another's place shows.
QColor svgCheckRegionColour(int number)
{
    return QColor::fromHsv((number * 47) % 360, 200, 230);
}

class FigureSvgRendering : public testing::TestWithParam<AnatomyFigure::Value> {};

TEST_P(FigureSvgRendering, MatchesThePaintedFigure)
{
    const QString rsvg = QStandardPaths::findExecutable(QStringLiteral("rsvg-convert"));
    if (rsvg.isEmpty())
        GTEST_SKIP() << "rsvg-convert (Debian librsvg2-bin, in scripts/install-deps) is not installed";
    const std::unique_ptr<FigurePainter> painter = figurePainter(GetParam());
    const FigureGeometry &geometry = painter->geometry();
    const QSize pixels(240, int(240 * geometry.heightFactor));
    const QSizeF size(pixels);

    QImage ours(pixels, QImage::Format_ARGB32);
    ours.fill(Qt::white);
    {
        QPainter canvas(&ours);
        canvas.setRenderHint(QPainter::Antialiasing);
        canvas.setPen(Qt::NoPen);
        canvas.setBrush(QColor(0x3B, 0x3B, 0x3B));
        canvas.drawPath(figurePath(geometry.headFilledFirst ? geometry.head : geometry.body, size));
        canvas.drawPath(figurePath(geometry.headFilledFirst ? geometry.body : geometry.head, size));
        for (const FigureRegion &region : geometry.regions) {
            canvas.setBrush(svgCheckRegionColour(region.number));
            canvas.drawPath(figurePath(region.commands, size));
        }
    }

    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString svgFile = folder.filePath(QStringLiteral("figure.svg"));
    const QString pngFile = folder.filePath(QStringLiteral("figure.png"));
    {
        QFile svg(svgFile);
        ASSERT_TRUE(svg.open(QIODevice::WriteOnly));
        svg.write(figureSvgDocument(geometry, size, QStringLiteral("#3b3b3b"), [](const FigureRegion &region) {
                      return svgCheckRegionColour(region.number).name();
                  }).toUtf8());
    }
    QProcess process;
    process.start(rsvg, {QStringLiteral("--background-color=white"), QStringLiteral("-o"), pngFile, svgFile});
    ASSERT_TRUE(process.waitForFinished(30000));
    ASSERT_EQ(process.exitCode(), 0) << process.readAllStandardError().toStdString();
    const QImage theirs = QImage(pngFile).convertToFormat(QImage::Format_ARGB32);
    ASSERT_EQ(theirs.size(), pixels);

    long differing = 0;
    for (int y = 0; y < pixels.height(); ++y)
        for (int x = 0; x < pixels.width(); ++x) {
            const QColor a = ours.pixelColor(x, y), b = theirs.pixelColor(x, y);
            if (std::abs(a.red() - b.red()) + std::abs(a.green() - b.green()) + std::abs(a.blue() - b.blue()) > 60)
                ++differing;
        }
    // Only edge pixels may differ, where the two renderers antialias differently.
    EXPECT_LT(double(differing) / (pixels.width() * pixels.height()), 0.005) << differing << " pixels differ";
}

INSTANTIATE_TEST_SUITE_P(, FigureSvgRendering,
                         testing::Values(AnatomyFigure::MaleFront, AnatomyFigure::MaleBack, AnatomyFigure::FemaleFront,
                                         AnatomyFigure::FemaleBack));

} // namespace
