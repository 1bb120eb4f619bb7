#include "components/pages/edit-prescription-page/prescription-search.list-model.h"

#include "i18n/translations.generated.h"

namespace movara {

namespace {

QString prescriptionShownName(const ExerciseBehavior &prescription)
{
    return prescription.name ? QString::fromStdString(*prescription.name)
                             : Texts::instance().coaching()->prescriptionEditor()->selector()->unnamed();
}

} // namespace

PrescriptionSearchModel::PrescriptionSearchModel(QObject *parent) : QAbstractListModel(parent) {}

void PrescriptionSearchModel::setPrescriptions(std::vector<ExerciseBehavior> prescriptions)
{
    beginResetModel();
    m_prescriptions = std::move(prescriptions);
    m_lowerNames.clear();
    m_lowerNames.reserve(qsizetype(m_prescriptions.size()));
    for (const ExerciseBehavior &prescription : m_prescriptions)
        m_lowerNames.push_back(prescriptionShownName(prescription).toLower());
    m_query.clear();
    m_shown = matchingPositions(m_lowerNames, m_query);
    endResetModel();
    emit queryChanged();
}

std::vector<int> PrescriptionSearchModel::matchingPositions(const QStringList &lowerNames, const QString &lowerQuery)
{
    std::vector<int> positions;
    positions.reserve(size_t(lowerNames.size()));
    for (int i = 0; i < lowerNames.size(); ++i)
        if (lowerQuery.isEmpty() || lowerNames.at(i).contains(lowerQuery))
            positions.push_back(i);
    return positions;
}

void PrescriptionSearchModel::setQuery(const QString &text)
{
    const QString query = text.toLower();
    if (query == m_query)
        return;
    beginResetModel();
    m_query = query;
    m_shown = matchingPositions(m_lowerNames, m_query);
    endResetModel();
    emit queryChanged();
}

std::optional<ExerciseBehavior> PrescriptionSearchModel::prescriptionAt(int row) const
{
    if (row < 0 || row >= int(m_shown.size()))
        return std::nullopt;
    return m_prescriptions[size_t(m_shown[size_t(row)])];
}

int PrescriptionSearchModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_shown.size());
}

QVariant PrescriptionSearchModel::data(const QModelIndex &index, int role) const
{
    if (index.row() < 0 || index.row() >= int(m_shown.size()))
        return {};
    const ExerciseBehavior &prescription = m_prescriptions[size_t(m_shown[size_t(index.row())])];
    if (role == TitleRole)
        return prescriptionShownName(prescription);
    if (role == SubtitleRole)
        return prescription.name ? Texts::instance().coaching()->prescriptionEditor()->selector()->presetSubtitle() : QString();
    return {};
}

QHash<int, QByteArray> PrescriptionSearchModel::roleNames() const
{
    return {{TitleRole, "title"}, {SubtitleRole, "subtitle"}};
}

} // namespace movara
