#pragma once

#include "components/pages/organization-landing-page/landing-editor-frame.h"

#include <QObject>
#include <QString>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace movara {
class AssessmentFormTemplate;
}

namespace movara::landing {

/// Where the assessment forms on offer come from and how one is picked.
struct AssessmentFormChoiceServices {
    /// The cached templates, in the cache's order; never waited for.
    std::function<std::vector<AssessmentFormTemplate>()> assessmentForms;
    /// The picker over {"key", "label", "icon", "selected"} rows; the chosen key, none when dismissed.
    std::function<QFuture<std::optional<std::string>>(const QVariantList &options)> choose;
};

/// The assessment form offered as the landing page's call to action: the choice stays here until the
/// page's Save writes it.
class AssessmentFormChoice : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by its editor.")
    Q_PROPERTY(bool hasSelection READ hasSelection NOTIFY changed)
    Q_PROPERTY(bool hasShownForm READ hasShownForm NOTIFY changed)
    /// The shown form's title, "Untitled" without one, or "No form selected".
    Q_PROPERTY(QString cardTitle READ cardTitle NOTIFY changed)
    /// "N questions" under a shown form; empty otherwise.
    Q_PROPERTY(QString cardSubtitle READ cardSubtitle NOTIFY changed)
public:
    AssessmentFormChoice(AssessmentFormChoiceServices services, std::optional<std::string> selected,
                         QObject *parent = nullptr);

    const std::optional<std::string> &selectedId() const { return m_selected; }
    bool hasSelection() const { return m_selected.has_value(); }
    bool hasShownForm() const;
    QString cardTitle() const;
    QString cardSubtitle() const;

    /// Shows the picker over the templates cached now; a chosen one becomes the selection.
    Q_INVOKABLE void pick();
    Q_INVOKABLE void remove();

signals:
    void changed();

private:
    std::optional<AssessmentFormTemplate> shownForm() const;

    AssessmentFormChoiceServices m_services;
    std::optional<std::string> m_selected;
};

/// The call-to-action editor: the form choice alone, written into the landing page and saved; the page
/// stays open.
class LandingCtaEditPageViewModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by its route.")
    Q_PROPERTY(movara::landing::AssessmentFormChoice *choice READ choice CONSTANT)
public:
    LandingCtaEditPageViewModel(LandingEditorServices services, AssessmentFormChoiceServices forms,
                                QObject *parent = nullptr);

    AssessmentFormChoice *choice() const { return m_choice; }
    Q_INVOKABLE void save();

private:
    LandingEditorServices m_services;
    LandingEditorFrame *m_frame;
    AssessmentFormChoice *m_choice;
};

} // namespace movara::landing
