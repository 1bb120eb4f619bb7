#include "components/pages/workout-page/workout-exercise-items/set-input-view.component.h"

#include "utils/utils.h"

#include <QRegularExpression>

#include <algorithm>

namespace movara {

QString getSetBackground(ExerciseSet *set, bool playerIsCurrent, bool isAtCurrentIndex)
{
    if (set && set->isCompleted())
        return QStringLiteral("success");
    if (playerIsCurrent && isAtCurrentIndex)
        return QStringLiteral("primaryAccent");
    return QStringLiteral("background10");
}

QString filterRepInput(const QString &typed)
{
    static const QRegularExpression allowed(QStringLiteral("^\\d+\\.?\\d{0,2}"));
    QString text = typed;
    text.replace(QLatin1Char(','), QLatin1Char('.'));
    const QRegularExpressionMatch match = allowed.match(text);
    return match.hasMatch() ? match.captured(0) : QString();
}

std::optional<double> repsFromInput(const QString &text)
{
    if (text.isEmpty())
        return std::nullopt;
    bool ok = false;
    const double value = text.toDouble(&ok);
    return ok ? std::optional<double>(value) : std::nullopt;
}

QString repsToInput(std::optional<double> reps)
{
    return reps ? QString::fromStdString(doubleToStringWithoutUnnecessaryDecimal(*reps)) : QString();
}

std::vector<const ResistanceBandOption *> bandOptionsInOrder()
{
    std::vector<const ResistanceBandOption *> options;
    for (const ResistanceBandOption &option : bandOptions())
        options.push_back(&option);
    std::stable_sort(options.begin(), options.end(),
                     [](const ResistanceBandOption *a, const ResistanceBandOption *b) { return a->rank < b->rank; });
    return options;
}

} // namespace movara
