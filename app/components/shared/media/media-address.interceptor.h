#pragma once

#include <QQmlAbstractUrlInterceptor>

class QQmlEngine;

namespace movara {

/// Loads every picture that a view names by a stored media address from this run's media endpoints (see
/// media::currentMediaAddress); the engine's other addresses pass unchanged.
class MediaAddressInterceptor : public QQmlAbstractUrlInterceptor {
public:
    /// One for the process: engines keep a pointer to it.
    static MediaAddressInterceptor &instance();
    /// Adds the interceptor to the engine once.
    static void install(QQmlEngine &engine);

    QUrl intercept(const QUrl &address, DataType type) override;
};

} // namespace movara
