#pragma once

// Path commands of a body figure as the figure data files write them: "M x y", "L x y", "C x1 y1 x2 y2 x y"
// and "Z", every coordinate a fraction of the painting area (x of its width, y of its height).

#include <QPointF>
#include <QString>
#include <QStringList>

#include <algorithm>
#include <cmath>
#include <vector>

namespace figure_author {

struct Command {
    char kind = 'M'; // 'M', 'L', 'C' or 'Z'
    std::vector<QPointF> points;
};
using Commands = std::vector<Command>;

inline Commands parseCommands(const QString &text)
{
    Commands commands;
    const QStringList tokens = text.split(' ', Qt::SkipEmptyParts);
    for (qsizetype i = 0; i < tokens.size();) {
        Command command;
        command.kind = tokens[i++].at(0).toLatin1();
        const int count = command.kind == 'C' ? 3 : command.kind == 'Z' ? 0 : 1;
        for (int p = 0; p < count; ++p, i += 2)
            command.points.emplace_back(tokens[i].toDouble(), tokens[i + 1].toDouble());
        commands.push_back(command);
    }
    return commands;
}

/// A fraction written with seven significant digits (at least seven decimals), without trailing zeros.
inline QString fraction(double value, int decimals)
{
    if (value != 0)
        decimals = std::max(decimals, 6 - int(std::floor(std::log10(std::abs(value)))));
    QString text = QString::number(value, 'f', std::min(decimals, 12));
    if (text.contains('.')) {
        while (text.endsWith('0'))
            text.chop(1);
        if (text.endsWith('.'))
            text.chop(1);
    }
    if (text == "-0")
        text = "0";
    return text;
}

inline QString writeCommands(const Commands &commands, int decimals = 7)
{
    QStringList parts;
    for (const Command &command : commands) {
        QString part(QChar(command.kind));
        for (const QPointF &p : command.points)
            part += ' ' + fraction(p.x(), decimals) + ' ' + fraction(p.y(), decimals);
        parts << part;
    }
    return parts.join(' ');
}

} // namespace figure_author
