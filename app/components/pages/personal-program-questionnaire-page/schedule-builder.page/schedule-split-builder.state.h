#pragma once

#include "components/pages/personal-program-questionnaire-page/schedule-builder.page/split-components.h"
#include "components/pages/personal-program-questionnaire-page/schedule-builder.page/split-days.list-model.h"

#include <QFuture>
#include <QObject>
#include <QStringList>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace movara {

class CommonDialogs;

/// The custom split builder's state: the week being edited (7 days, or weeks A and B of 14), where it
/// started from, the component catalogue and every edit the builder's views make. A week opened without
/// components starts from the recommendation of the split function. Leaving reports the edited week, or
/// none when nothing changed or the user discarded the changes.
class ScheduleSplitBuilderState : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("the split question opens the builder")
    Q_PROPERTY(bool isLoading READ isLoading NOTIFY changed)
    Q_PROPERTY(bool isPrefilled READ isPrefilled NOTIFY changed)
    Q_PROPERTY(bool twoWeeks READ twoWeeks NOTIFY changed)
    /// Whether the week count may switch: not for a stored week longer than two weeks.
    Q_PROPERTY(bool canToggleBWeek READ canToggleBWeek NOTIFY changed)
    /// The shown days, week A first, each with its chips; an edit reaches it as the chips that changed.
    Q_PROPERTY(movara::SplitDaysModel *dayModel READ dayModel CONSTANT)
    /// Counts the edits of the week, for bindings over `isTicked` to be read again.
    Q_PROPERTY(int edits READ edits NOTIFY changed)
    /// The sheet's shown rows depth first: maps {value, title, depth, hasChildren, expanded}; the rows under a
    /// collapsed parent are left out. Every parent starts expanded.
    Q_PROPERTY(QVariantList sheetRows READ sheetRows NOTIFY sheetRowsChanged)
public:
    using Split = std::vector<std::vector<std::string>>;
    /// The recommended week for the answers; none when the function has no week to give.
    using SplitSource = std::function<QFuture<std::optional<Split>>(const Json &questionnaire)>;

    ScheduleSplitBuilderState(std::optional<Split> initialComponents, Json questionnaire, SplitSource recommend,
                              CommonDialogs *dialogs, QObject *parent = nullptr);

    bool isLoading() const { return m_isLoading; }
    bool isPrefilled() const { return m_isPrefilled; }
    bool twoWeeks() const { return m_splitComponents.size() >= 14; }
    bool canToggleBWeek() const { return m_splitComponents.size() == 7 || m_splitComponents.size() == 14; }
    SplitDaysModel *dayModel() { return &m_dayModel; }
    const SplitDaysModel &days() const { return m_dayModel; }
    int edits() const { return m_edits; }
    QVariantList sheetRows() const;
    const Split &splitComponents() const { return m_splitComponents; }

    /// "Select split components for Monday A"; ends in a blank after the name for one week.
    Q_INVOKABLE QString sheetTitle(int position) const;
    Q_INVOKABLE bool isTicked(int position, const QString &value) const;
    /// A parent row's checkbox: adds the value when the day lacks it, else removes it.
    Q_INVOKABLE void toggleParent(int position, const QString &value);
    /// A leaf row's checkbox.
    Q_INVOKABLE void setLeaf(int position, const QString &value, bool ticked);
    /// A parent row's expand arrow: shows or hides the rows under it.
    Q_INVOKABLE void toggleExpanded(const QString &value);
    /// A tap on a chip.
    Q_INVOKABLE void removeChip(int position, const QString &value);
    /// A whole drag: it starts on the source day and ends on `target`, or outside every day for -1.
    Q_INVOKABLE void dragChip(int source, const QString &value, int target);
    void dragStart(int source, const std::string &value);
    void drop(int target);
    void dragCancel();
    Q_INVOKABLE void toggleBWeek();
    Q_INVOKABLE void clearAll();
    /// The check mark: the edited week, or none when it equals the start.
    Q_INVOKABLE void done();
    /// Back: none when nothing changed, else the unsaved-changes question decides.
    Q_INVOKABLE void back();

signals:
    void changed();
    void sheetRowsChanged();
    /// The builder is over: the week to store, or none.
    void finished(const std::optional<Split> &result);

private:
    void startWith(Split split);
    void setWeek(Split split);
    void edited();
    /// Hands the week to the day model and tells the views.
    void publish();
    bool isUnchanged() const;
    std::string dayHeader(int position) const;

    Json m_questionnaire;
    CommonDialogs *m_dialogs;
    std::vector<SplitItem> m_tree;
    std::vector<std::string> m_weekdayNames;
    QStringList m_collapsed;
    Split m_splitComponents;
    std::optional<Split> m_baselineComponents;
    bool m_isLoading = true;
    bool m_isPrefilled = false;
    std::optional<std::string> m_draggedComponent;
    std::optional<int> m_dragSourceDay;
    bool m_finished = false;
    int m_edits = 0;
    SplitDaysModel m_dayModel;
};

} // namespace movara
