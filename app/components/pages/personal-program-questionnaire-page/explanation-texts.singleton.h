#pragma once

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

class QJSEngine;
class QQmlEngine;

namespace movara {

/// The texts of the explanation pages that take the edition's name or fall back to a default.
class ExplanationTexts : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
public:
    using QObject::QObject;

    /// The given title, or the default one with the edition's name.
    Q_INVOKABLE static QString goalsTitle(const QString &title);
    Q_INVOKABLE static QString goalsSubtitle(const QString &subtitle);
    Q_INVOKABLE static QString exercisePreferencesInfoSubtitle();
};

} // namespace movara
