#pragma once

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include <memory>

namespace movara {

class ContentSearchService;
class GlobalContentSearchDialogViewModel;

/// The content search dialog over a coach's search of a few sample routines, programs and lectures, for
/// looking at it in the page preview; a pick only closes nothing and opens nothing.
class GlobalContentSearchGalleryState : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_MOC_INCLUDE("components/shared/search/global-content-search-dialog.view-model.h")
    Q_PROPERTY(movara::GlobalContentSearchDialogViewModel *dialog READ dialog CONSTANT)
public:
    explicit GlobalContentSearchGalleryState(QObject *parent = nullptr);
    ~GlobalContentSearchGalleryState() override;

    GlobalContentSearchDialogViewModel *dialog() const { return m_dialog.get(); }

private:
    std::unique_ptr<ContentSearchService> m_search;
    std::unique_ptr<GlobalContentSearchDialogViewModel> m_dialog;
};

} // namespace movara
