#pragma once

#include <functional>
#include <string>

namespace movara::host {

/// Where notifications are shown: the desktop's notification centre, or a fake in tests.
class Notifier {
public:
    virtual ~Notifier() = default;
    /// Shows the notification, in place of one shown earlier under the same identifier.
    virtual void show(int id, const std::string &title, const std::string &body) = 0;
    /// Takes a shown notification away, if it is still there.
    virtual void withdraw(int id) = 0;
    /// Called with the identifier when the user activates a notification.
    void onActivated(std::function<void(int id)> handler) { m_activated = std::move(handler); }

protected:
    void activated(int id) const
    {
        if (m_activated)
            m_activated(id);
    }

private:
    std::function<void(int id)> m_activated;
};

} // namespace movara::host
