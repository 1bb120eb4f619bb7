#include "components/shared/interactive-anatomy-view/anatomy-figures.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonValue>
#include <QStringList>

#include <algorithm>

namespace movara::anatomy {

namespace {

/// The commands of a figure data file's path text: "M x y", "L x y", "C x1 y1 x2 y2 x y" and "Z". Read
/// through views of the text: a figure holds thousands of numbers, and a string made for each took longer
/// than the rest of the statistics tab's first frame.
FigurePathCommands figureCommandsOfText(const QString &text)
{
    FigurePathCommands commands;
    const QList<QStringView> tokens = QStringView(text).split(u' ', Qt::SkipEmptyParts);
    for (qsizetype i = 0; i < tokens.size();) {
        PathCommand command;
        const QChar kind = tokens[i++].at(0);
        int points = 1;
        if (kind == u'M') {
            command.kind = PathCommand::Kind::move;
        } else if (kind == u'L') {
            command.kind = PathCommand::Kind::line;
        } else if (kind == u'C') {
            command.kind = PathCommand::Kind::cubic;
            points = 3;
        } else {
            command.kind = PathCommand::Kind::close;
            points = 0;
        }
        for (int p = 0; p < points && i + 1 < tokens.size(); ++p, i += 2)
            command.points[static_cast<size_t>(p)] = FigurePoint{tokens[i].toDouble(), tokens[i + 1].toDouble()};
        commands.push_back(command);
    }
    return commands;
}

/// One figure from its data file: the regions in ascending number, the outline's two paths and orders.
FigureGeometry figureGeometryOfFile(const QString &file, double heightFactor)
{
    FigureGeometry geometry;
    geometry.heightFactor = heightFactor;
    QFile input(file);
    if (!input.open(QIODevice::ReadOnly))
        qFatal("The figure data %s is missing from the build", qPrintable(file));
    const QJsonObject data = QJsonDocument::fromJson(input.readAll()).object();
    for (const QJsonValue value : data.value(u"regions").toArray()) {
        const QJsonObject region = value.toObject();
        const QJsonValue group = region.value(u"group");
        geometry.regions.push_back(FigureRegion{region.value(u"id").toInt(),
                                                group.isString() ? std::optional(group.toString().toStdString()) : std::nullopt,
                                                figureCommandsOfText(region.value(u"path").toString())});
    }
    std::sort(geometry.regions.begin(), geometry.regions.end(),
              [](const FigureRegion &a, const FigureRegion &b) { return a.number < b.number; });
    geometry.body = figureCommandsOfText(data.value(u"body").toString());
    geometry.head = figureCommandsOfText(data.value(u"head").toString());
    geometry.headBuiltFirst = data.value(u"buildOrder").toArray().first().toString() == u"head";
    geometry.headFilledFirst = data.value(u"fillOrder").toArray().first().toString() == u"head";
    return geometry;
}

const QString kFigureDataFolder = QStringLiteral(":/qt/qml/Movara/Shared/interactive-anatomy-view/figures/");

} // namespace

double figureHeightFactor(AnatomyFigure::Value figure)
{
    // The drawn figures' own proportions.
    switch (figure) {
    case AnatomyFigure::MaleFront:
        return 897.0 / 464;
    case AnatomyFigure::FemaleFront:
        return 459.0 / 220;
    case AnatomyFigure::MaleBack:
        return 179.0 / 94;
    case AnatomyFigure::FemaleBack:
        return 131.0 / 60;
    }
    return 897.0 / 464;
}

const FigureGeometry &figureGeometry(AnatomyFigure::Value figure)
{
    // Each figure is read on its first use: a page shows the two of one body, and reading all four at once
    // held up the first page that showed any.
    switch (figure) {
    case AnatomyFigure::FemaleFront: {
        static const FigureGeometry femaleFront =
            figureGeometryOfFile(kFigureDataFolder + QStringLiteral("female-front.json"), figureHeightFactor(figure));
        return femaleFront;
    }
    case AnatomyFigure::MaleBack: {
        static const FigureGeometry maleBack =
            figureGeometryOfFile(kFigureDataFolder + QStringLiteral("male-back.json"), figureHeightFactor(figure));
        return maleBack;
    }
    case AnatomyFigure::FemaleBack: {
        static const FigureGeometry femaleBack =
            figureGeometryOfFile(kFigureDataFolder + QStringLiteral("female-back.json"), figureHeightFactor(figure));
        return femaleBack;
    }
    case AnatomyFigure::MaleFront:
        break;
    }
    static const FigureGeometry maleFront =
        figureGeometryOfFile(kFigureDataFolder + QStringLiteral("male-front.json"), figureHeightFactor(AnatomyFigure::MaleFront));
    return maleFront;
}

const FigureRegion *FigureGeometry::region(int number) const
{
    const auto found = std::lower_bound(regions.begin(), regions.end(), number,
                                        [](const FigureRegion &region, int wanted) { return region.number < wanted; });
    return found != regions.end() && found->number == number ? &*found : nullptr;
}

std::optional<std::string> FigureGeometry::regionMuscleGroup(int number) const
{
    const FigureRegion *found = region(number);
    return found ? found->muscleGroup : std::nullopt;
}

QPainterPath figurePath(const FigurePathCommands &commands, const QSizeF &size)
{
    QPainterPath path;
    path.setFillRule(Qt::WindingFill);
    const double w = size.width();
    const double h = size.height();
    for (const PathCommand &command : commands) {
        const auto at = [w, h](const FigurePoint &p) { return QPointF(p.x * w, p.y * h); };
        switch (command.kind) {
        case PathCommand::Kind::move:
            path.moveTo(at(command.points[0]));
            break;
        case PathCommand::Kind::line:
            path.lineTo(at(command.points[0]));
            break;
        case PathCommand::Kind::cubic:
            path.cubicTo(at(command.points[0]), at(command.points[1]), at(command.points[2]));
            break;
        case PathCommand::Kind::close:
            path.closeSubpath();
            break;
        }
    }
    return path;
}

QString figureSvgPathData(const FigurePathCommands &commands, const QSizeF &size)
{
    QString data;
    const auto number = [](double value) { return QString::number(value, 'f', 4); };
    const auto point = [&](const FigurePoint &p) { return number(p.x * size.width()) + u',' + number(p.y * size.height()); };
    for (const PathCommand &command : commands) {
        switch (command.kind) {
        case PathCommand::Kind::move:
            data += u'M' + point(command.points[0]);
            break;
        case PathCommand::Kind::line:
            data += u'L' + point(command.points[0]);
            break;
        case PathCommand::Kind::cubic:
            data += u'C' + point(command.points[0]) + u' ' + point(command.points[1]) + u' ' + point(command.points[2]);
            break;
        case PathCommand::Kind::close:
            data += u'Z';
            break;
        }
    }
    return data;
}

QString figureSvgDocument(const FigureGeometry &geometry, const QSizeF &size, const QString &outlineFill,
                          const std::function<QString(const FigureRegion &)> &regionFill)
{
    const QString width = QString::number(size.width());
    const QString height = QString::number(size.height());
    QString document = QStringLiteral("<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"") + width + QStringLiteral("\" height=\"") + height +
                       QStringLiteral("\" viewBox=\"0 0 ") + width + u' ' + height + QStringLiteral("\">\n");
    const auto path = [&](const FigurePathCommands &commands, const QString &fill) {
        document += QStringLiteral("<path style=\"fill:") + fill + QStringLiteral("\" d=\"") + figureSvgPathData(commands, size) + QStringLiteral("\"/>\n");
    };
    const FigurePathCommands &first = geometry.headFilledFirst ? geometry.head : geometry.body;
    const FigurePathCommands &second = geometry.headFilledFirst ? geometry.body : geometry.head;
    path(first, outlineFill);
    path(second, outlineFill);
    for (const FigureRegion &region : geometry.regions)
        path(region.commands, regionFill(region));
    return document + QStringLiteral("</svg>\n");
}

AnatomyFigure::Value frontFigure(bool female)
{
    return female ? AnatomyFigure::FemaleFront : AnatomyFigure::MaleFront;
}

AnatomyFigure::Value backFigure(bool female)
{
    return female ? AnatomyFigure::FemaleBack : AnatomyFigure::MaleBack;
}

} // namespace movara::anatomy
