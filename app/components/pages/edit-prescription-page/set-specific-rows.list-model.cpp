#include "components/pages/edit-prescription-page/set-specific-rows.list-model.h"

#include "components/pages/edit-prescription-page/prescription-texts.h"
#include "models/content/routine-workout/exercises/exercise-meta/exercise-behavior.model.h"
#include "utils/prescription-range.h"

namespace movara {

namespace {

int setEntriesOf(const ExerciseBehavior &behavior)
{
    return behavior.setSpecifics ? static_cast<int>(behavior.setSpecifics->size()) : 0;
}

} // namespace

SetSpecificRowsModel::SetSpecificRowsModel(std::function<ExerciseBehavior &()> behavior, QObject *parent)
    : QAbstractListModel(parent), m_behavior(std::move(behavior)), m_rows(setEntriesOf(m_behavior()))
{
}

int SetSpecificRowsModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : m_rows;
}

ExerciseBehavior *SetSpecificRowsModel::entry(int row) const
{
    ExerciseBehavior &behavior = m_behavior();
    if (row < 0 || row >= setEntriesOf(behavior))
        return nullptr;
    return &(*behavior.setSpecifics)[static_cast<size_t>(row)];
}

QVariant SetSpecificRowsModel::data(const QModelIndex &index, int role) const
{
    const ExerciseBehavior *set = entry(index.row());
    if (!set)
        return {};
    switch (role) {
    case SetNumberRole:
        return QString::number(index.row() + 1) + QLatin1Char('.');
    case RestRole:
        return set->rest ? QVariant(qint64(*set->rest)) : QVariant();
    case RepRangeRole:
        return QString::fromStdString(set->repRange.value_or(""));
    case RepRangeErrorRole:
        return prescriptionTexts::rangeError(set->repRange.value_or(""));
    case IntensityRole:
        return QString::fromStdString(set->intensity.value_or(""));
    case IntensityErrorRole:
        return prescriptionTexts::rangeError(set->intensity.value_or(""));
    case IsLastRole:
        return index.row() == m_rows - 1;
    default:
        return {};
    }
}

QHash<int, QByteArray> SetSpecificRowsModel::roleNames() const
{
    return {{SetNumberRole, "setNumber"},         {RestRole, "rest"},           {RepRangeRole, "repRange"},
            {RepRangeErrorRole, "repRangeError"}, {IntensityRole, "intensity"}, {IntensityErrorRole, "intensityError"},
            {IsLastRole, "isLast"}};
}

void SetSpecificRowsModel::editRest(int row, const QVariant &seconds)
{
    if (ExerciseBehavior *set = entry(row)) {
        set->rest = seconds.isValid() && !seconds.isNull() ? std::optional<int64_t>(seconds.toLongLong()) : std::nullopt;
        emit dataChanged(index(row), index(row), {RestRole});
    }
}

void SetSpecificRowsModel::editRepRange(int row, const QString &text)
{
    if (ExerciseBehavior *set = entry(row)) {
        const std::string typed = text.toStdString();
        set->repRange = typed;
        prescription::readRange(typed, set->minRepRange, set->maxRepRange);
        emit dataChanged(index(row), index(row), {RepRangeErrorRole});
    }
}

void SetSpecificRowsModel::editIntensity(int row, const QString &text)
{
    if (ExerciseBehavior *set = entry(row)) {
        const std::string typed = text.toStdString();
        set->intensity = typed;
        prescription::readRange(typed, set->minIntensity, set->maxIntensity);
        emit dataChanged(index(row), index(row), {IntensityErrorRole});
    }
}

bool SetSpecificRowsModel::isValid() const
{
    for (int row = 0; row < m_rows; ++row)
        if (const ExerciseBehavior *set = entry(row))
            if (prescription::checkRange(set->repRange.value_or("")) != prescription::RangeCheck::valid
                || prescription::checkRange(set->intensity.value_or("")) != prescription::RangeCheck::valid)
                return false;
    return true;
}

void SetSpecificRowsModel::follow()
{
    const int entries = setEntriesOf(m_behavior());
    if (entries == m_rows)
        return;
    const int oldLast = m_rows - 1;
    if (entries > m_rows) {
        beginInsertRows({}, m_rows, entries - 1);
        m_rows = entries;
        endInsertRows();
    } else {
        beginRemoveRows({}, entries, m_rows - 1);
        m_rows = entries;
        endRemoveRows();
    }
    // The row that was last gains or loses its divider; the new last row loses it.
    for (int row : {oldLast, m_rows - 1})
        if (row >= 0 && row < m_rows)
            emit dataChanged(index(row), index(row), {IsLastRole});
    emit countChanged();
}

void SetSpecificRowsModel::reload()
{
    beginResetModel();
    m_rows = setEntriesOf(m_behavior());
    endResetModel();
    emit countChanged();
}

} // namespace movara
