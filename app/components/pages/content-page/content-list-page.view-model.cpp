#include "components/pages/content-page/content-list-page.view-model.h"

namespace movara {

ContentListPageModel::ContentListPageModel(ContentListPageServices services, std::optional<FilterOptions> initialFilter,
                                           bool allowFilter, bool allowCoachDetails, QString searchHint, QObject *parent)
    : QObject(parent), m_services(std::move(services)),
      m_list(new ContentListModel({m_services.viewer, m_services.isCoach, m_services.isCoachingPlatform}, this)),
      m_allowFilter(allowFilter), m_searchHint(std::move(searchHint))
{
    m_list->setAllowCoachDetails(allowCoachDetails);
    if (initialFilter)
        m_list->setFilter(*initialFilter);
}

void ContentListPageModel::start()
{
    if (m_services.followCatalog)
        m_services.followCatalog(this, [this] { reload(); });
    reload();
}

void ContentListPageModel::setSearchQuery(const QString &text)
{
    if (text == m_searchQuery)
        return;
    m_searchQuery = text;
    m_list->setSearchQuery(text);
    emit searchQueryChanged();
}

FilterOptionsDialogModel *ContentListPageModel::openFilter()
{
    return new FilterOptionsDialogModel(m_list->filter(), this);
}

void ContentListPageModel::applyFilter(FilterOptionsDialogModel *dialog)
{
    if (dialog)
        m_list->setFilter(dialog->filter());
}

void ContentListPageModel::add()
{
    const ContentViewer viewer = m_services.viewer ? m_services.viewer() : ContentViewer{};
    if (!viewer.uid) {
        if (m_services.showNotSignedInDialog)
            m_services.showNotSignedInDialog();
        return;
    }
    if (m_services.openEditor)
        m_services.openEditor();
}

void ContentListPageModel::reload()
{
    m_list->refreshRole();
    m_list->setItems(m_services.catalog ? m_services.catalog() : std::vector<ContentItem>{});
}

} // namespace movara
