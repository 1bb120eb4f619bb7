#pragma once

#include "components/pages/personal-program-questionnaire-page/questionnaire-input.page.h"

#include <QVariantList>

#include <string>
#include <vector>

namespace movara {

/// A question page whose answer is a list of stored values at one path of the answer map ("priorities.goals"):
/// a tap toggles a value there (the path is created on the first tap), the list keeps the order of the taps,
/// and values that no option shows stay in it untouched. A page that requires a choice is answered while the
/// list holds anything at all (also a value that no option shows); any other is answered from the start.
class QuestionnaireListAnswerPage : public QuestionnaireInputPage {
    Q_OBJECT
    QML_ANONYMOUS
    /// The stored values, in the order chosen; empty when any key of the path is missing.
    Q_PROPERTY(QStringList selectedKeys READ selectedKeys NOTIFY selectionChanged)
    /// The page's options in the order shown: {key, title, ...} rows in the form its view draws.
    Q_PROPERTY(QVariantList options READ options CONSTANT)
public:
    enum class Choice { Optional, Required };
    QuestionnaireListAnswerPage(QString listPath, Choice choice, QObject *parent = nullptr);

    virtual QVariantList options() const { return {}; }

    QStringList selectedKeys() const;
    /// Removes the value when the list holds it, else appends it; rebuilds the page.
    Q_INVOKABLE void selectValue(const QString &value);

signals:
    void selectionChanged();

protected:
    /// The list's strings; entries that are not strings are left out.
    std::vector<std::string> selected() const;
    bool isAnswered() const override;

private:
    QString m_listPath;
    Choice m_choice;
};

} // namespace movara
