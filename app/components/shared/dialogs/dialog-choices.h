#pragma once

#include "components/shared/dialogs/dialog-stack.h"

#include <QFuture>
#include <QList>
#include <QObject>
#include <QString>
#include <QVariant>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

namespace movara {

/// A question whose answers are unticked check box rows under it instead of buttons: ticking a row answers
/// with that row's value and closes the dialog.
class DialogChoices : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the dialog that asks.")
    Q_PROPERTY(QString message READ message CONSTANT)
    /// One map per row, in order: "text".
    Q_PROPERTY(QVariantList rows READ rows CONSTANT)
public:
    struct Row {
        QString text;
        QVariant value;
    };

    DialogChoices(QString message, QList<Row> rows, QObject *parent = nullptr);

    QString message() const { return m_message; }
    QVariantList rows() const;

    /// A tick on the row at the position.
    Q_INVOKABLE void choose(int row);

    /// Asks on the stack; settles with the value of the row ticked, or an invalid value when dismissed.
    static QFuture<QVariant> ask(DialogStack &stack, const QString &title, const QString &message, QList<Row> rows);

signals:
    void chosen(const QVariant &value);

private:
    QString m_message;
    QList<Row> m_rows;
};

} // namespace movara
