#pragma once

#include <QObject>
#include <QPointer>
#include <QtQml/qqmlregistration.h>

#include <functional>

class QJSEngine;
class QQmlEngine;

namespace movara {

/// Decides what the app-wide keyboard shortcuts of the main shells do: Shift+Space opens the content search
/// unless the user is typing. One instance per process, made on first use.
class GlobalKeyboardShortcutsService : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
public:
    struct Services {
        /// Opens the content search in browse mode; none while no search can be opened.
        std::function<void(QObject *context)> openGlobalSearch;
        /// The object that has the keyboard focus where the context is shown; the application's focus
        /// object when none is given.
        std::function<QObject *(QObject *context)> focusedObject;
    };

    static GlobalKeyboardShortcutsService &instance();
    static GlobalKeyboardShortcutsService *create(QQmlEngine *, QJSEngine *);

    void setServices(Services services);

    /// Whether a key press is the search shortcut: Space with Shift and neither Control, Alt nor Meta;
    /// the keypad flag (Num Lock) does not matter.
    Q_INVOKABLE static bool isGlobalSearchKey(int key, int modifiers);
    /// Whether typing goes to the object: a text field or a text editor.
    static bool isTextInput(const QObject *object);

    /// Opens the search for the context unless a text input has the focus there; true when it was opened.
    Q_INVOKABLE bool showGlobalSearch(QObject *context);
    /// The context of the last request.
    QObject *context() const { return m_context; }

private:
    GlobalKeyboardShortcutsService() = default;

    Services m_services;
    QPointer<QObject> m_context;
};

} // namespace movara
