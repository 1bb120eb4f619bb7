#pragma once

#include "components/pages/ability-config-page/collapsible-editor.view-model.h"

#include <QObject>
#include <QPointer>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include <vector>

namespace movara {

class AbilityConfig;
class DialogStack;
class Texts;

/// Why an ability of the combined card is not trained, and its "Include anyway" and "Exclude again". The
/// decisions read the ability in its first group; the overrides write it in every group.
class AbilityInclusionViewModel : public CollapsibleEditorViewModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The combined settings card makes the inclusion of its ability.")
    Q_PROPERTY(QString statusText READ statusText NOTIFY changed)
    Q_PROPERTY(bool isExcluded READ isExcluded NOTIFY changed)
    /// 0 no card, 1 the exclusion card, 2 the overridden-exclusion card.
    Q_PROPERTY(int card READ card NOTIFY changed)
    Q_PROPERTY(QString cardText READ cardText NOTIFY changed)
    Q_PROPERTY(QString actionText READ actionText NOTIFY changed)
    Q_PROPERTY(bool recalculationPending READ recalculationPending NOTIFY changed)
public:
    /// The configurations stay the host's, the first one first.
    AbilityInclusionViewModel(std::vector<AbilityConfig *> configs, DialogStack *dialogs, Texts &texts,
                              QObject *parent = nullptr);

    QString statusText() const;
    bool isExcluded() const;
    int card() const;
    QString cardText() const;
    QString actionText() const;
    bool recalculationPending() const { return m_recalculationPending; }

    /// The card's action: includes anyway (after a yes for an injury) or takes the override back.
    Q_INVOKABLE void act();

private:
    void includeAnyway(const std::string &reason);

    std::vector<AbilityConfig *> m_configs;
    QPointer<DialogStack> m_dialogs;
    Texts &m_texts;
    bool m_recalculationPending = false;
};

} // namespace movara
