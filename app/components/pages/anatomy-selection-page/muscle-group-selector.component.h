#pragma once

#include "components/shared/anatomy-drawings/muscle-group-colors.h"
#include "components/shared/interactive-anatomy-view/anatomy-view.state.h"

#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

#include <functional>

namespace movara {

/// The muscle-group names the selector offers as chips: a sorted copy, so that the shared list keeps the
/// fixed order other views rely on.
QStringList muscleGroupSelectorChipNames();

/// A name added to the list when absent, else removed (every time it stands there).
void toggleMuscleGroup(QStringList &list, const QString &name);

/// One category of the muscle-group selector over one of the caller's lists: the figure shows the list, a
/// chip or a region tap adds or removes a name, and every change is reported at once; the chips and the
/// figure follow from the event loop.
class MuscleGroupSelectorTab : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The muscle-group selector makes its tabs.")
    /// "primary", "secondary", "primaryStretched" or "secondaryStretched".
    Q_PROPERTY(QString key READ key CONSTANT)
    Q_PROPERTY(QString title READ title CONSTANT)
    /// Maps with "name" and "selected", in the chips' order.
    Q_PROPERTY(QVariantList chips READ chips NOTIFY changed)
    Q_PROPERTY(movara::anatomy::AnatomyViewState *state READ state NOTIFY changed)
public:
    MuscleGroupSelectorTab(QString key, QString title, QStringList &list, std::function<void()> onChange,
                           QObject *parent = nullptr);

    QString key() const { return m_key; }
    QString title() const { return m_title; }
    QVariantList chips() const;
    anatomy::AnatomyViewState *state() const { return m_state; }
    const QStringList &list() const { return m_list; }

    /// A chip was selected or deselected.
    Q_INVOKABLE void toggleChip(const QString &name);

signals:
    void changed();

private:
    void toggle(const QString &name);
    /// The figure's state anew for the list: the category's map holds 1 for each of its names.
    void rebuildState();

    QString m_key;
    QString m_title;
    QStringList &m_list;
    std::function<void()> m_onChange;
    QPointer<anatomy::AnatomyViewState> m_state;
    bool m_rebuildDue = false;
};

/// The sheet's page: a title and one tab per category, over the caller's four lists.
class MuscleGroupSelector : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("A page opens the muscle-group selector on its lists.")
    Q_PROPERTY(QString title READ title CONSTANT)
    Q_PROPERTY(QList<QObject *> tabs READ tabs CONSTANT)
public:
    /// The lists stay the caller's and must outlive the selector; `onChange` runs after every single change.
    MuscleGroupSelector(anatomy::MuscleGroupLists &lists, std::function<void()> onChange, QObject *parent = nullptr);

    QString title() const;
    QList<QObject *> tabs() const { return m_tabs; }

private:
    QList<QObject *> m_tabs;
};

/// The stand-alone page that tries the selector on lists of its own and shows them on the static figures.
class AnatomySelectionPageModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool female READ female WRITE setFemale NOTIFY changed)
    Q_PROPERTY(QStringList primaryMuscleGroups READ primaryMuscleGroups NOTIFY changed)
    Q_PROPERTY(QStringList secondaryMuscleGroups READ secondaryMuscleGroups NOTIFY changed)
    Q_PROPERTY(QStringList primaryStretchedMuscleGroups READ primaryStretchedMuscleGroups NOTIFY changed)
    Q_PROPERTY(QStringList secondaryStretchedMuscleGroups READ secondaryStretchedMuscleGroups NOTIFY changed)
    Q_PROPERTY(movara::MuscleGroupSelector *selector READ selector NOTIFY selectorChanged)
public:
    explicit AnatomySelectionPageModel(QObject *parent = nullptr);

    bool female() const { return m_female; }
    void setFemale(bool female);
    QStringList primaryMuscleGroups() const { return m_lists.primary; }
    QStringList secondaryMuscleGroups() const { return m_lists.secondary; }
    QStringList primaryStretchedMuscleGroups() const { return m_lists.primaryStretched; }
    QStringList secondaryStretchedMuscleGroups() const { return m_lists.secondaryStretched; }
    MuscleGroupSelector *selector() const { return m_selector; }

    /// Makes the selector over the page's lists for the sheet that opens now.
    Q_INVOKABLE void openSelector();
    /// The sheet closed: the page shows the lists once more.
    Q_INVOKABLE void selectorClosed();

signals:
    void changed();
    void selectorChanged();

private:
    bool m_female = false;
    anatomy::MuscleGroupLists m_lists;
    QPointer<MuscleGroupSelector> m_selector;
};

} // namespace movara
