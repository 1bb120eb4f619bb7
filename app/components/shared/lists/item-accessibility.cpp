#include "components/shared/lists/item-accessibility.h"

#include <QAccessible>
#include <QPointer>
#include <QQmlContext>
#include <QQmlProperty>
#include <QQuickItem>
#include <QtQml/qqml.h>

#include <algorithm>
#include <utility>
#include <vector>

namespace movara {

namespace {

/// The objects waiting for a screen reader: one observer for all of them, swept of the gone ones as the
/// list grows.
class ScreenReaderWatch : public QAccessible::ActivationObserver {
public:
    static ScreenReaderWatch &instance()
    {
        static ScreenReaderWatch *watch = [] {
            auto *made = new ScreenReaderWatch;
            QAccessible::installActivationObserver(made);
            return made;
        }();
        return *watch;
    }
    void add(QObject *object, void (*make)(QObject *))
    {
        if (m_waiting.size() >= m_sweepAt) {
            std::erase_if(m_waiting, [](const Waiting &waiting) { return waiting.first.isNull(); });
            m_sweepAt = std::max<size_t>(64, 2 * m_waiting.size());
        }
        m_waiting.emplace_back(object, make);
    }
    bool isActive() const { return m_active; }
    void accessibilityActiveChanged(bool active) override
    {
        m_active = active;
        if (!active)
            return;
        for (const auto &[object, make] : std::exchange(m_waiting, {})) {
            if (object)
                make(object.data());
        }
    }

private:
    using Waiting = std::pair<QPointer<QObject>, void (*)(QObject *)>;
    std::vector<Waiting> m_waiting;
    size_t m_sweepAt = 64;
    bool m_active = false;
};

// Watching from the start: a reader may start before the first item asks.
[[maybe_unused]] const bool kWatching = (ScreenReaderWatch::instance(), true);

} // namespace

bool isScreenReaderActive()
{
    return QAccessible::isActive() || ScreenReaderWatch::instance().isActive();
}

void whenScreenReaderStarts(QObject *object, void (*make)(QObject *))
{
    ScreenReaderWatch::instance().add(object, make);
}

QObject *accessibleOf(QQuickItem *item, QQmlContext *context)
{
    if (!item)
        return nullptr;
    // The attached type has no public header: its maker is found once through a property named as QML names
    // it, then asked directly, as a look-up by name for every row would cost more than the row's box.
    static QQmlAttachedPropertiesFunc make = nullptr;
    if (make)
        return qmlAttachedPropertiesObject(item, make, true);
    if (!context)
        return nullptr;
    const QQmlProperty role(item, QStringLiteral("Accessible.role"), context);
    QObject *attached = role.isValid() ? role.object() : nullptr;
    if (!attached || attached == item)
        return nullptr;
    make = qmlAttachedPropertiesFunction(item, attached->metaObject());
    return attached;
}

} // namespace movara
