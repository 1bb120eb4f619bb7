#pragma once

#include <QColor>
#include <QObject>
#include <QStringList>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

namespace movara::anatomy {

/// What the static muscle views show, for QML: the coloured documents of the drawings, the regions of the
/// close-up cards with their muscles, the legend colours and the male or female choice.
class AnatomyDocuments : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
public:
    using QObject::QObject;

    /// The full-body front or back drawing coloured for the four lists.
    Q_INVOKABLE QString fullBody(bool back, const QStringList &primary, const QStringList &secondary,
                                 const QStringList &primaryStretched, const QStringList &secondaryStretched, bool female,
                                 bool dark) const;
    /// The close-up drawing of a region of the cards ("TORSO_FRONT", ...) coloured for the four lists.
    Q_INVOKABLE QString closeUp(const QString &view, const QStringList &primary, const QStringList &secondary,
                                const QStringList &primaryStretched, const QStringList &secondaryStretched, bool female,
                                bool dark) const;
    /// The height of the full-body drawing at the width, in the drawing's proportions.
    Q_INVOKABLE double drawingHeight(bool back, bool female, double width) const;
    /// The legend's four colours: primarily trained, secondarily trained, primarily and secondarily stretched.
    Q_INVOKABLE QVariantList legendColors(bool dark) const;
    /// Female drawings for the override (a bool, or nothing for the signed-in user's gender).
    Q_INVOKABLE bool useFemaleAssets(const QVariant &femaleOverride) const;
};

} // namespace movara::anatomy
