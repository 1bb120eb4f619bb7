#pragma once

#include "components/pages/coach-dashboard/content-library-services.h"
#include "components/shared/search/content-search-create-actions.h"
#include "utils/content-search/taggable-content.h"

#include <QFuture>

#include <memory>
#include <optional>

namespace movara {

class RootContext;

/// The content search dialog over the root, to browse or to pick, and what picking a create suggestion of it
/// does: its editors, dialogs and holders.
class ContentSearchDialogs {
public:
    explicit ContentSearchDialogs(RootContext &root);
    ~ContentSearchDialogs();

    /// The content search in browse mode: a pick opens the item or starts its create action.
    void showGlobalSearch();
    /// The content search in selection mode: settles with the pick, or none when closed without one.
    QFuture<std::optional<TaggableContent>> showSelection();
    /// What picking a create suggestion of the content search does; made on first use.
    ContentSearchCreateActions &createActions();

private:
    /// What a picked create suggestion opens over the root.
    ContentSearchCreateActions::Services createServices();
    /// Opens a found item on the root stack.
    void openSearchResult(const TaggableContent &content);
    coaching::ContentLibraryServices libraries();

    RootContext &m_root;
    std::unique_ptr<ContentSearchCreateActions> m_createActions;
};

} // namespace movara
