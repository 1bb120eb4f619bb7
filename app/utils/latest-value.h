#pragma once

#include <QObject>

#include <functional>
#include <memory>
#include <optional>
#include <utility>

namespace movara {

/// Carries the "a value was published" signal of a LatestValue; a template cannot declare signals itself.
class LatestValueNotifier : public QObject {
    Q_OBJECT
signals:
    void published();
};

/// A latest-value stream: holds the last published value and hands it to every new listener first.
template <typename T> class LatestValue {
public:
    using Listener = std::function<void(const T &)>;

    LatestValue() : m_notifier(std::make_unique<LatestValueNotifier>()) {}
    // Listeners capture this object, so it stays where it was made.
    LatestValue(const LatestValue &) = delete;
    LatestValue &operator=(const LatestValue &) = delete;

    const std::optional<T> &value() const { return m_value; }

    void add(T value)
    {
        m_value = std::move(value);
        emit m_notifier->published();
    }

    /// Changes the held value in place (an empty one when none is held yet) and publishes it: for a large
    /// value of which a little changed, without copying the rest.
    template <typename Change> void update(Change change)
    {
        if (!m_value)
            m_value.emplace();
        change(*m_value);
        emit m_notifier->published();
    }

    /// Calls the listener with the current value (if any) at once and with every later one, on the
    /// publishing turn, until the context object is destroyed or the connection is dropped.
    QMetaObject::Connection listen(const QObject *context, Listener listener)
    {
        if (m_value)
            listener(*m_value);
        return QObject::connect(m_notifier.get(), &LatestValueNotifier::published, context,
            [this, listener = std::move(listener)]() { listener(*m_value); });
    }

private:
    std::optional<T> m_value;
    std::unique_ptr<LatestValueNotifier> m_notifier;
};

} // namespace movara
