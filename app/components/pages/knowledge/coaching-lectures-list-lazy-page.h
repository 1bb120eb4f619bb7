#pragma once

#include "components/pages/knowledge/knowledge-services.h"

#include <QObject>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

namespace movara {
class DataConnectLazyListViewModel;
} // namespace movara

namespace movara::coaching {
class RefreshCounter;
} // namespace movara::coaching

namespace movara::knowledge {

/// The organisation's lecture table: paged, searched and sorted on the server, with the viewer, the
/// editor, deletion and mass deletion, "New Lecture" and the AI bulk creation.
class CoachingLecturesListLazyPageViewModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the knowledge page.")
    Q_MOC_INCLUDE("components/shared/lists/lazy-list.view-model.h")
    Q_PROPERTY(movara::DataConnectLazyListViewModel *list READ list CONSTANT)
    Q_PROPERTY(QVariantMap texts READ texts CONSTANT)
    Q_PROPERTY(bool aiEnabled READ aiEnabled NOTIFY aiEnabledChanged)
public:
    static constexpr int kPageSize = 50;

    explicit CoachingLecturesListLazyPageViewModel(KnowledgeServices services, QObject *parent = nullptr);
    ~CoachingLecturesListLazyPageViewModel() override;

    DataConnectLazyListViewModel *list() const { return m_list; }
    QVariantMap texts() const;
    bool aiEnabled() const;

    /// The window's width: below 576 the title cell carries the compact line.
    Q_INVOKABLE void setScreenWidth(double width);
    /// "New Lecture" and "Create First Lecture".
    Q_INVOKABLE void createLecture();
    /// "AI Bulk Creation"; nothing while no language model is configured.
    Q_INVOKABLE void openBulkCreation();

signals:
    void aiEnabledChanged();

private:
    void editLecture(const Tutor &lecture);

    KnowledgeServices m_services;
    coaching::RefreshCounter *m_refresh = nullptr;
    bool m_narrowScreen = false;
    DataConnectLazyListViewModel *m_list = nullptr;
};

} // namespace movara::knowledge
