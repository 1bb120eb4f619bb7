#include "components/pages/program-config-page/rest-time-dialog.view-model.h"

#include "i18n/translations.generated.h"

#include <QDebug>

#include <limits>

namespace movara {

namespace {

QString digitsOf(const QString &text)
{
    QString digits;
    digits.reserve(text.size());
    for (const QChar c : text) {
        if (c >= u'0' && c <= u'9')
            digits.append(c);
    }
    return digits;
}

// The field's digits as seconds; an empty field, or a number too large for 64 bits, stands for the fallback.
qint64 restOf(const QString &digits)
{
    bool ok = false;
    const qint64 rest = digits.toLongLong(&ok);
    return ok ? rest : RestTimeDialogViewModel::kFallbackRest;
}

} // namespace

RestTimeDialogViewModel::RestTimeDialogViewModel(const RestTimeDialogArgs &args, Texts &texts, QObject *parent)
    : QObject(parent),
      m_rest(args.initialRest),
      m_fieldText(QString::number(args.initialRest)),
      m_showSaveOption(args.showSaveOption)
{
    auto *option = texts.program()->programAbilityComponent();
    if (args.abilityName && !args.abilityName->isEmpty()) {
        m_optionTitle = option->applyToAllExercises(args.abilityName->toLower());
    } else {
        m_optionTitle = option->saveChangesForFutureWorkouts();
        m_optionSubtitle = option->updateRoutine();
    }
}

void RestTimeDialogViewModel::editText(const QString &text)
{
    const QString digits = digitsOf(text);
    const bool shown = digits == m_fieldText;
    m_fieldText = digits;
    // Also when the digits are what the field held before: the field still shows the dropped characters
    // and has to be set back.
    if (!shown || digits != text)
        emit fieldTextChanged();
    setRest(restOf(digits));
    qDebug().noquote() << "New rest:" << m_rest;
}

void RestTimeDialogViewModel::stepDown()
{
    if (m_rest < kStep)
        return;
    setRest(m_rest - kStep);
    showRest();
}

void RestTimeDialogViewModel::stepUp()
{
    // A rest typed near the 64-bit limit stays where it is rather than wrapping round to a negative one.
    if (m_rest > std::numeric_limits<qint64>::max() - kStep)
        return;
    setRest(m_rest + kStep);
    showRest();
}

void RestTimeDialogViewModel::setSaveForFutureWorkouts(bool save)
{
    if (save == m_saveForFutureWorkouts)
        return;
    m_saveForFutureWorkouts = save;
    emit saveForFutureWorkoutsChanged();
}

void RestTimeDialogViewModel::setRest(qint64 rest)
{
    if (rest == m_rest)
        return;
    m_rest = rest;
    emit restChanged();
}

void RestTimeDialogViewModel::showRest()
{
    const QString text = QString::number(m_rest);
    if (text == m_fieldText)
        return;
    m_fieldText = text;
    emit fieldTextChanged();
}

} // namespace movara
