#pragma once

#include "text-catalogue.h"

#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>

class QQuickItem;

namespace movara::test_support {

class RoadDriver;

/// What a check found: the check's name and what exactly ("standInPage", a warning's text, a host).
struct Observation {
    QString check;
    QString detail;
    bool operator==(const Observation &) const = default;
};

/// The QML warnings and errors logged while it lives (Qt's message handler, to which the engine reports them),
/// each without its line and column so that a warning keeps its words while the file around it changes; every
/// message goes on to the handler before it too.
class QmlWarningCapture {
public:
    QmlWarningCapture();
    ~QmlWarningCapture();
    QmlWarningCapture(const QmlWarningCapture &) = delete;
    QmlWarningCapture &operator=(const QmlWarningCapture &) = delete;

    /// The warnings since the last call, each once.
    QStringList take();
    /// How many warnings came so far, for a wait that ends once none has come for a while.
    int count() const;
};

/// Looks at what the App shows, as a user sees it: the items inside the window that are visible and not faded out.
class PageInspector {
public:
    PageInspector(RoadDriver &app, const TextCatalogue &texts) : m_app(app), m_texts(texts) {}

    /// Waits until the page stands: its stack moves no page, no busy indicator turns, for `quietMs`; at most
    /// `timeoutMs`. False when it never stood.
    bool settle(int quietMs = 400, int timeoutMs = 6000) const;
    /// The stand-ins, failure pages and not-built texts shown, and in German or French (`language`) the English
    /// texts shown.
    QList<Observation> inspect(const QString &language) const;
    /// The texts shown, in reading order.
    QStringList shownTexts() const;
    /// Whether a busy indicator is turning somewhere on the page, or a picture is still loading; and, unless
    /// `countStackMoves` is false, whether a stack is moving a page in or out.
    bool busy(bool countStackMoves = true) const;

private:
    RoadDriver &m_app;
    const TextCatalogue &m_texts;
};

/// The visible items inside the window under `root`, depth first.
QList<QQuickItem *> shownItems(QQuickItem *root);

} // namespace movara::test_support
