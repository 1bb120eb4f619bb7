#pragma once

#include "components/pages/content-page/content-list.list-model.h"
#include "components/pages/content-page/filter-options-dialog.view-model.h"

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace movara {

/// What a client-side content list page reads of the process and where its actions lead.
struct ContentListPageServices {
    /// The whole catalogue as its state holder holds it (placeholders while it loads).
    std::function<std::vector<ContentItem>()> catalog;
    /// Calls back on every change of the catalogue while the context lives.
    std::function<void(QObject *context, std::function<void()> changed)> followCatalog;
    std::function<ContentViewer()> viewer;
    std::function<bool()> isCoach;
    std::function<bool()> isCoachingPlatform;
    std::function<void()> showNotSignedInDialog;
    /// The editor of a new item (routine or program).
    std::function<void()> openEditor;
};

/// The state shared by the routine and program lists of the Search tab: the search text as typed, the
/// filter (replaced only by the filter page's Apply), the content list over the state holder's catalogue,
/// and Add, which asks a signed-out user to sign in instead of opening the editor.
class ContentListPageModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the router for its page.")
    Q_PROPERTY(movara::ContentListModel *list READ list CONSTANT)
    Q_PROPERTY(QString searchQuery READ searchQuery WRITE setSearchQuery NOTIFY searchQueryChanged)
    Q_PROPERTY(bool allowFilter READ allowFilter CONSTANT)
    Q_PROPERTY(QString searchHint READ searchHint CONSTANT)
public:
    ContentListPageModel(ContentListPageServices services, std::optional<FilterOptions> initialFilter, bool allowFilter,
                         bool allowCoachDetails, QString searchHint, QObject *parent = nullptr);

    ContentListModel *list() const { return m_list; }
    QString searchQuery() const { return m_searchQuery; }
    void setSearchQuery(const QString &text);
    bool allowFilter() const { return m_allowFilter; }
    QString searchHint() const { return m_searchHint; }
    const FilterOptions &filter() const { return m_list->filter(); }

    /// The filter page's state over a copy of the list's filter; it belongs to the page model.
    Q_INVOKABLE movara::FilterOptionsDialogModel *openFilter();
    /// Makes the page's filter the list's; a null page changes nothing.
    Q_INVOKABLE void applyFilter(movara::FilterOptionsDialogModel *dialog);
    Q_INVOKABLE void add();

signals:
    void searchQueryChanged();

protected:
    /// Follows the catalogue and shows it; a page whose list is not shown never reads it.
    void start();

private:
    void reload();

    ContentListPageServices m_services;
    ContentListModel *m_list;
    QString m_searchQuery;
    bool m_allowFilter;
    QString m_searchHint;
};

} // namespace movara
