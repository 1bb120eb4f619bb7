#include "components/pages/goal-journey-graph-page/graph-node-looks.h"

#include <cmath>

namespace movara {

QString progressPercentText(double value)
{
    return QString::number(static_cast<long long>(std::trunc(value * 100))) + QLatin1Char('%');
}

QVariantMap ProgressBarLook::toVariant() const
{
    return {{"value", value},           {"completed", completed}, {"split", split},     {"centreText", centreText},
            {"percentText", percentText}, {"goalText", goalText},   {"muted", muted}};
}

QVariantMap GraphRowLook::toVariant() const
{
    return {{"name", name}, {"thumbnail", thumbnail}, {"bar", bar.toVariant()}};
}

QVariantList toVariantList(const std::vector<GraphRowLook> &rows)
{
    QVariantList list;
    for (const GraphRowLook &row : rows)
        list.append(row.toVariant());
    return list;
}

} // namespace movara
