#include "components/pages/content-page/filter-options-dialog.view-model.h"

#include <array>

namespace movara {

namespace {

constexpr std::array<const char *, 2> kFilterDialogOrders{"latest", "az"};

} // namespace

FilterOptionsDialogModel::FilterOptionsDialogModel(FilterOptions filter, QObject *parent)
    : QObject(parent), m_filter(std::move(filter))
{
}

int FilterOptionsDialogModel::sortIndex() const
{
    for (size_t i = 0; i < kFilterDialogOrders.size(); ++i) {
        if (m_filter.sortBy == kFilterDialogOrders[i])
            return int(i);
    }
    return -1;
}

void FilterOptionsDialogModel::toggleSource(const QString &source)
{
    m_filter.toggleSource(source.toStdString());
    emit filterChanged();
}

void FilterOptionsDialogModel::setSortIndex(int index)
{
    m_filter.sortBy = index >= 0 && size_t(index) < kFilterDialogOrders.size() ? kFilterDialogOrders[size_t(index)] : "";
    emit filterChanged();
}

void FilterOptionsDialogModel::reset()
{
    m_filter = FilterOptions{};
    emit filterChanged();
}

} // namespace movara
