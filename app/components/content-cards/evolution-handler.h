#pragma once

#include <QFuture>
#include <QObject>
#include <QtQml/qqmlregistration.h>

#include <functional>
#include <string>

namespace movara {

/// Carries out an evolution chosen in an evolution tree opened from a card: a page that lets the user change
/// its program hands one to the cards it shows; without one the tree is read-only.
class EvolutionHandler : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("A page that executes evolutions makes its handler.")
public:
    /// Settles true when the evolution (reversed with `reverse`) was carried out.
    using Execute = std::function<QFuture<bool>(const std::string &evolutionId, bool reverse)>;

    explicit EvolutionHandler(Execute execute, QObject *parent = nullptr)
        : QObject(parent), m_execute(std::move(execute))
    {
    }

    const Execute &execute() const { return m_execute; }

private:
    Execute m_execute;
};

} // namespace movara
