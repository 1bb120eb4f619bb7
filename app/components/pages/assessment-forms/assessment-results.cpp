#include "assessment-results.h"

#include "i18n/translations.generated.h"
#include "utils/utils.h"

#include <QDateTime>
#include <QStringList>
#include <QVariantMap>

#include <cmath>
#include <utility>

namespace movara::assessments {
namespace {

const QString kSubmitterCell = QStringLiteral("submitter");

int submitterCellIndex(const QVariantList &cells)
{
    for (int i = 0; i < cells.size(); ++i)
        if (cells[i].typeId() == QMetaType::QVariantMap && cells[i].toMap().value(QStringLiteral("custom")) == kSubmitterCell)
            return i;
    return -1;
}

std::optional<std::string> resultText(const Json &map, const char *key)
{
    const auto found = map.find(key);
    if (found == map.end() || !found->is_string())
        return std::nullopt;
    return found->get<std::string>();
}

} // namespace

QString resultTitle(const Json &submission)
{
    const auto title = resultText(submission, "title");
    return !title || title->empty() ? Texts::instance().assessments()->results()->untitled() : QString::fromStdString(*title);
}

QString resultContact(const Json &submission)
{
    QStringList parts;
    for (const char *key : {"name", "email"})
        if (auto value = resultText(submission, key))
            parts << QString::fromStdString(*value);
    return parts.join(QStringLiteral(" - "));
}

std::optional<std::string> resultSubmitter(const Json &submission)
{
    if (auto id = resultText(submission, "submittedBy"))
        return id;
    return resultText(submission, "completedBy");
}

QString resultDate(const Json &submission)
{
    const auto found = submission.find("submittedAt");
    if (found == submission.end() || !found->is_number())
        return {};
    return dateToDateString(QDateTime::fromMSecsSinceEpoch(static_cast<qint64>(std::trunc(found->get<double>()))));
}

ListRow resultRow(Json submission)
{
    ListRow row;
    row.id = QString::fromStdString(resultText(submission, "id").value_or(std::string()));
    QVariantMap title{{QStringLiteral("text"), resultTitle(submission)}, {QStringLiteral("emphasised"), true}};
    if (const QString contact = resultContact(submission); !contact.isEmpty())
        title.insert(QStringLiteral("subtitle"), contact);
    row.cells.append(title);
    if (const auto submitter = resultSubmitter(submission))
        row.cells.append(QVariantMap{{QStringLiteral("custom"), kSubmitterCell},
                                     {QStringLiteral("userId"), QString::fromStdString(*submitter)}});
    else
        row.cells.append(QString());
    row.cells.append(resultDate(submission));
    row.item = std::move(submission);
    return row;
}

std::optional<std::string> submitterOfCells(const QVariantList &cells)
{
    const int at = submitterCellIndex(cells);
    if (at < 0)
        return std::nullopt;
    return cells[at].toMap().value(QStringLiteral("userId")).toString().toStdString();
}

bool relabelSubmitter(QVariantList &cells, const std::function<QVariantMap(const std::string &uid)> &label)
{
    const int at = submitterCellIndex(cells);
    if (at < 0)
        return false;
    QVariantMap cell = cells[at].toMap();
    const QVariantMap shown = label(cell.value(QStringLiteral("userId")).toString().toStdString());
    bool changed = false;
    for (const auto &[key, value] : shown.asKeyValueRange())
        if (cell.value(key) != value) {
            cell.insert(key, value);
            changed = true;
        }
    if (changed)
        cells[at] = cell;
    return changed;
}

} // namespace movara::assessments
