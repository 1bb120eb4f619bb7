#pragma once

#include "utils/values.h"

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include <functional>

namespace movara {

/// The routine list's card that offers a single generated workout outside any program: the edition's
/// title, explanation and button label, and the button that opens the workout generator.
class WorkoutGeneratorCtaViewModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the page that shows the card")
    Q_PROPERTY(QString title READ title CONSTANT)
    Q_PROPERTY(QString subtitle READ subtitle CONSTANT)
    Q_PROPERTY(QString callToAction READ callToAction CONSTANT)
public:
    struct Services {
        MovaraAppId edition = MovaraAppId::MOVARA;
        /// Pushes the workout generator page.
        std::function<void()> openGenerator;
    };

    /// Reads the texts of the current language once.
    explicit WorkoutGeneratorCtaViewModel(Services services, QObject *parent = nullptr);

    QString title() const { return m_title; }
    QString subtitle() const { return m_subtitle; }
    QString callToAction() const { return m_callToAction; }

    Q_INVOKABLE void open() const;

private:
    Services m_services;
    QString m_title;
    QString m_subtitle;
    QString m_callToAction;
};

} // namespace movara
