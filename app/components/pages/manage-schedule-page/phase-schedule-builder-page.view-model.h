#pragma once

#include "blocs/phase-schedule-builder.state.h"
#include "components/pages/manage-schedule-page/phase-schedule-day-item.view-model.h"

#include <QAbstractListModel>
#include <QFuture>
#include <QString>
#include <QUrl>
#include <QtQml/qqmlregistration.h>

#include <functional>
#include <map>
#include <memory>
#include <optional>

namespace movara {

/// The phase schedule builder page: the week rows of the builder's phase (one row per week), the bottom
/// bar's texts and offers, the individual-editing switch with the live Shift key, the sidebar's libraries,
/// and leaving through the unsaved-changes question.
class PhaseScheduleBuilderPageViewModel : public QAbstractListModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The router makes the phase schedule builder page.")
    Q_PROPERTY(QString title READ title CONSTANT)
    Q_PROPERTY(bool isLoaded READ isLoaded NOTIFY changed)
    Q_PROPERTY(QString summaryText READ summaryText NOTIFY changed)
    Q_PROPERTY(QString newRoutinesText READ newRoutinesText NOTIFY changed)
    Q_PROPERTY(bool showsRemoveWeek READ showsRemoveWeek NOTIFY changed)
    Q_PROPERTY(bool showsCopyWeek READ showsCopyWeek NOTIFY changed)
    Q_PROPERTY(bool shiftHeld READ shiftHeld NOTIFY shiftHeldChanged)
    /// On while the switch is set or Shift is held; it cannot be toggled while Shift is held.
    Q_PROPERTY(bool modifySwitchOn READ modifySwitchOn NOTIFY shiftHeldChanged)
    Q_PROPERTY(bool sidebarHidden READ sidebarHidden NOTIFY sidebarHiddenChanged)
    Q_PROPERTY(QUrl routinesLibraryPage READ routinesLibraryPage CONSTANT)
    Q_PROPERTY(QObject *routinesLibrary READ routinesLibrary CONSTANT)
    Q_PROPERTY(QUrl presetsLibraryPage READ presetsLibraryPage CONSTANT)
    Q_PROPERTY(QObject *presetsLibrary READ presetsLibrary CONSTANT)
    Q_PROPERTY(QUrl templatesLibraryPage READ templatesLibraryPage CONSTANT)
    Q_PROPERTY(QObject *templatesLibrary READ templatesLibrary CONSTANT)
    /// Whether the routine library wants its rows wrapped into drag sources by the page.
    Q_PROPERTY(bool routinesLibraryWrapsRows READ routinesLibraryWrapsRows CONSTANT)
public:
    enum Role {
        TitleRole = Qt::UserRole + 1,
        /// Seven day indexes of the week, -1 past the last day.
        DaysRole,
    };
    Q_ENUM(Role)

    struct Library {
        QUrl page;
        QObject *model = nullptr;
    };
    struct Libraries {
        Library routines;
        bool routinesWrapRows = false;
        Library presets;
        Library templates;
    };

    struct Services {
        PhaseScheduleBuilderState::Services builder;
        PhaseScheduleDayItemViewModel::Services day;
        /// Save (true), Discard (false) or dismissed (none).
        std::function<QFuture<std::optional<bool>>()> askUnsavedChanges;
        /// Closes the page; with the phase after a save, without after Discard.
        std::function<void(std::optional<SchedulePhase> phase)> closePage;
        /// The sidebar's libraries, owned by the parent given.
        std::function<Libraries(QObject *parent)> makeLibraries;
    };

    PhaseScheduleBuilderPageViewModel(const SchedulePhase &phase, std::optional<std::string> userId, Services services,
                                      QObject *parent = nullptr);
    ~PhaseScheduleBuilderPageViewModel() override;

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    PhaseScheduleBuilderState &builder() { return *m_builder; }
    QString title() const;
    bool isLoaded() const { return m_builder->isLoaded(); }
    QString summaryText() const;
    QString newRoutinesText() const;
    bool showsRemoveWeek() const { return m_builder->dayCount() > 7; }
    bool showsCopyWeek() const { return m_builder->dayCount() >= 7; }
    bool shiftHeld() const { return m_shiftHeld; }
    bool modifySwitchOn() const { return m_builder->modifyRoutinesIndividually() || m_shiftHeld; }
    bool sidebarHidden() const { return m_sidebarHidden; }
    QUrl routinesLibraryPage() const { return m_libraries.routines.page; }
    QObject *routinesLibrary() const { return m_libraries.routines.model; }
    QUrl presetsLibraryPage() const { return m_libraries.presets.page; }
    QObject *presetsLibrary() const { return m_libraries.presets.model; }
    QUrl templatesLibraryPage() const { return m_libraries.templates.page; }
    QObject *templatesLibrary() const { return m_libraries.templates.model; }
    bool routinesLibraryWrapsRows() const { return m_libraries.routinesWrapRows; }

    /// The cell of the day, made once and kept while the page lives.
    Q_INVOKABLE movara::PhaseScheduleDayItemViewModel *dayItem(int dayIndex);
    Q_INVOKABLE void addWeek() { m_builder->addWeek(); }
    Q_INVOKABLE void removeLastWeek();
    Q_INVOKABLE void copyLastWeek();
    Q_INVOKABLE void setModifyRoutinesIndividually(bool value);
    Q_INVOKABLE void toggleSidebar();
    Q_INVOKABLE void save();
    /// Every back attempt asks, changed or not.
    Q_INVOKABLE void back();
    /// The last key event's Shift state; only the bottom bar follows it.
    void setShiftHeld(bool held);

signals:
    void changed();
    void shiftHeldChanged();
    void sidebarHiddenChanged();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void refreshWeeks();

    Services m_services;
    std::unique_ptr<PhaseScheduleBuilderState> m_builder;
    Libraries m_libraries;
    std::map<int, PhaseScheduleDayItemViewModel *> m_dayItems;
    int m_weeks = 0;
    bool m_shiftHeld = false;
    bool m_sidebarHidden = false;
    bool m_asking = false;
};

} // namespace movara
