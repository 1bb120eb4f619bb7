#include "components/shared/dialogs/dialog-choices.h"

#include <QJSEngine>
#include <QUrl>
#include <QVariantMap>

namespace movara {

DialogChoices::DialogChoices(QString message, QList<Row> rows, QObject *parent)
    : QObject(parent), m_message(std::move(message)), m_rows(std::move(rows))
{
}

QVariantList DialogChoices::rows() const
{
    QVariantList rows;
    for (const Row &row : m_rows)
        rows.append(QVariantMap{{QStringLiteral("text"), row.text}});
    return rows;
}

void DialogChoices::choose(int row)
{
    if (row >= 0 && row < m_rows.size())
        emit chosen(m_rows[row].value);
}

QFuture<QVariant> DialogChoices::ask(DialogStack &stack, const QString &title, const QString &message, QList<Row> rows)
{
    auto *choices = new DialogChoices(message, std::move(rows));
    QJSEngine::setObjectOwnership(choices, QJSEngine::CppOwnership);
    DialogStack::Request request;
    request.kind = DialogStack::Kind::Custom;
    request.title = title;
    request.body = QUrl(QStringLiteral("qrc:/qt/qml/Movara/Shared/dialogs/DialogChoicesBody.qml"));
    request.bodyModel = choices;
    DialogStack::Shown shown = stack.show(std::move(request));
    QObject::connect(choices, &DialogChoices::chosen, &stack, [stack = &stack, id = shown.id](const QVariant &value) {
        if (stack->isOpen(id))
            stack->close(id, value);
    });
    return shown.outcome.then([choices](const DialogOutcome &outcome) {
        choices->deleteLater();
        return outcome.value;
    });
}

} // namespace movara
