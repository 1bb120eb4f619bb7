#pragma once

#include <QObject>
#include <QString>
#include <QStringList>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

namespace movara {

/// The Markdown input's toolbar and formatting: which buttons it shows and what a button does to the text at
/// the last selection the field had. A button pressed before the field ever had the focus formats at the start.
class MarkdownTextInputModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    /// Action names in toolbar order ("bold", "italic", ...); the view shows one button each.
    Q_PROPERTY(QStringList actions READ actions WRITE setActions NOTIFY actionsChanged)
    Q_PROPERTY(int selectionBase READ selectionBase NOTIFY selectionChanged)
    Q_PROPERTY(int selectionExtent READ selectionExtent NOTIFY selectionChanged)
public:
    using QObject::QObject;

    /// Every action, in toolbar order.
    static QStringList allActions();

    QStringList actions() const { return m_actions; }
    void setActions(const QStringList &actions);
    int selectionBase() const { return m_base; }
    int selectionExtent() const { return m_extent; }

    /// The field's selection changed; -1 (no selection at all) keeps the last one.
    Q_INVOKABLE void select(int base, int extent);
    /// Follows a text field's selection once the field has had the focus or a button has placed the cursor
    /// (the initial text sets no selection): the end away from the cursor is the base, so a selection made
    /// backwards has its extent before its base.
    Q_INVOKABLE void follow(int selectionStart, int selectionEnd, int cursorPosition, bool focused);
    /// The text and cursor after the action: {text, cursor}. Unknown actions change nothing.
    Q_INVOKABLE QVariantMap apply(const QString &text, const QString &action, int titleSize = 1);
    /// The material symbol of a button; the heading button shows a label instead.
    Q_INVOKABLE static QString icon(const QString &action);

signals:
    void actionsChanged();
    void selectionChanged();

private:
    QStringList m_actions = allActions();
    int m_base = 0;
    int m_extent = 0;
    bool m_tracking = false;
};

} // namespace movara
