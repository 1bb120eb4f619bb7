#include "blocs/global-keyboard-shortcuts.service.h"

#include <QGuiApplication>
#include <QJSEngine>
#include <QWindow>

namespace movara {

GlobalKeyboardShortcutsService &GlobalKeyboardShortcutsService::instance()
{
    static GlobalKeyboardShortcutsService *service = new GlobalKeyboardShortcutsService();
    return *service;
}

GlobalKeyboardShortcutsService *GlobalKeyboardShortcutsService::create(QQmlEngine *, QJSEngine *)
{
    GlobalKeyboardShortcutsService *service = &instance();
    QJSEngine::setObjectOwnership(service, QJSEngine::CppOwnership);
    return service;
}

void GlobalKeyboardShortcutsService::setServices(Services services)
{
    m_services = std::move(services);
}

bool GlobalKeyboardShortcutsService::isGlobalSearchKey(int key, int modifiers)
{
    const auto pressed = Qt::KeyboardModifiers(modifiers) & ~Qt::KeypadModifier;
    return key == Qt::Key_Space && pressed == Qt::ShiftModifier;
}

bool GlobalKeyboardShortcutsService::isTextInput(const QObject *object)
{
    // TextField and TextArea derive from these two; the names spare this layer the Quick headers.
    return object && (object->inherits("QQuickTextInput") || object->inherits("QQuickTextEdit"));
}

bool GlobalKeyboardShortcutsService::showGlobalSearch(QObject *context)
{
    m_context = context;
    QObject *focused = nullptr;
    if (m_services.focusedObject)
        focused = m_services.focusedObject(context);
    else if (auto *window = qobject_cast<QWindow *>(context))
        focused = window->focusObject();
    else
        focused = QGuiApplication::focusObject();
    if (isTextInput(focused) || !m_services.openGlobalSearch)
        return false;
    m_services.openGlobalSearch(context);
    return true;
}

} // namespace movara
