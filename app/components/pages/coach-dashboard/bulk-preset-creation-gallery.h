#pragma once

#include <QObject>
#include <QtQml/qqmlregistration.h>

#include <map>
#include <memory>
#include <string>

namespace movara {
class BulkPresetCreationState;
} // namespace movara

namespace movara::coaching {

class BulkPresetAiCreationPageViewModel;

/// The bulk creation page over a holder whose server answers in memory, for looking at it in the page
/// preview: empty at first; showMidRun adds seven tasks, runs them and lets the first two finish.
class BulkPresetCreationGalleryState : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_MOC_INCLUDE("components/pages/coach-dashboard/bulk-preset-ai-creation-page.view-model.h")
    Q_PROPERTY(movara::coaching::BulkPresetAiCreationPageViewModel *page READ page CONSTANT)
public:
    explicit BulkPresetCreationGalleryState(QObject *parent = nullptr);
    ~BulkPresetCreationGalleryState() override;

    BulkPresetAiCreationPageViewModel *page() const { return m_page; }

    Q_INVOKABLE void showMidRun();

private:
    struct Pending;
    std::unique_ptr<BulkPresetCreationState> m_state;
    std::map<std::string, std::shared_ptr<Pending>> m_pending;
    BulkPresetAiCreationPageViewModel *m_page = nullptr;
};

} // namespace movara::coaching
