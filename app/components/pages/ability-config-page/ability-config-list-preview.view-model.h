#pragma once

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include <QList>

#include <memory>
#include <vector>

namespace movara {

class AbilityConfigListViewModel;
class PresetState;

/// The three configuration list pages over a fixture program of three phases kept in memory: for looking at
/// the pages without a schedule, and for their view test, which reads what the save callback received.
class AbilityConfigListPreviewViewModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_MOC_INCLUDE("components/pages/ability-config-page/ability-config-list.view-model.h")
    Q_PROPERTY(movara::AbilityConfigListViewModel *page READ page NOTIFY pageChanged)
    Q_PROPERTY(int saveCount READ saveCount NOTIFY saved)
    Q_PROPERTY(QString savedJson READ savedJson NOTIFY saved)
    Q_PROPERTY(bool fixtureUnchanged READ fixtureUnchanged NOTIFY saved)
    Q_PROPERTY(bool closed READ closed NOTIFY pageChanged)
public:
    explicit AbilityConfigListPreviewViewModel(QObject *parent = nullptr);
    ~AbilityConfigListPreviewViewModel() override;

    AbilityConfigListViewModel *page() const { return m_page; }
    int saveCount() const { return m_saveCount; }
    QString savedJson() const { return m_savedJson; }
    /// Whether the fixture's records still hold what they held after the page's opening sort.
    bool fixtureUnchanged() const;
    bool closed() const { return m_closed; }

    /// 0: one phase's group, 1: every phase's group, 2: the program configuration.
    Q_INVOKABLE void open(int kind);

signals:
    void pageChanged();
    void saved();

private:
    struct Fixture;
    class Remains;
    std::vector<std::unique_ptr<Fixture>> m_fixtures;
    QList<QObject *> m_pages;
    std::unique_ptr<PresetState> m_presets;
    AbilityConfigListViewModel *m_page = nullptr;
    int m_saveCount = 0;
    QString m_savedJson;
    bool m_closed = false;
};

} // namespace movara
