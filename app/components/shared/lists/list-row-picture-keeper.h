#pragma once

#include <QPointer>
#include <QSize>
#include <QUrl>

#include <vector>

class QObject;
class QQmlComponent;
class QQuickItem;

namespace movara {

/// Holds on to the pictures that rows of an engine's tables showed last. The picture cache lets go of a
/// picture once nothing shows it (at once when a window closes, some seconds later otherwise), and a table
/// made again then showed its people's symbols in its first frame while every picture was read anew; a
/// picture kept here is still in the cache, so the new rows show it at once.
class ListRowPictureKeeper {
public:
    /// How many different pictures it keeps: a page of a table and some more.
    static constexpr int kCapacity = 64;

    /// Its holders are the owner's children, made in the owner's engine.
    explicit ListRowPictureKeeper(QObject *owner);

    /// Keeps the picture of that address read at that size, as a picture made by `component` (the rows' own)
    /// asks for it, as the latest one; the one used longest ago goes when more than kCapacity are kept.
    void keep(QQmlComponent *component, const QUrl &address, const QSize &size);
    /// The kept pictures' addresses, the latest last.
    QList<QUrl> keptAddresses() const;

private:
    struct Kept {
        QUrl address;
        QSize size;
        /// A picture of the rows' own kind, shown nowhere, that holds the cached picture.
        QPointer<QQuickItem> holder;
    };
    QObject *m_owner;
    std::vector<Kept> m_kept;
};

} // namespace movara
