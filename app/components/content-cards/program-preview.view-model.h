#pragma once

#include "components/content-cards/content-records.h"

#include <QObject>
#include <QQmlParserStatus>
#include <QtQml/qqmlregistration.h>

namespace movara {

/// The program a card loads once by id when first shown; until a program arrives the card keeps loading,
/// also when none is found.
class ProgramPreviewViewModel : public QObject, public QQmlParserStatus {
    Q_OBJECT
    QML_ELEMENT
    Q_INTERFACES(QQmlParserStatus)
    Q_PROPERTY(QString programId READ programId WRITE setProgramId NOTIFY programIdChanged)
    Q_PROPERTY(movara::ProgramRecord program READ program NOTIFY programChanged)
    Q_PROPERTY(bool loaded READ loaded NOTIFY programChanged)
public:
    using QObject::QObject;

    QString programId() const { return m_programId; }
    void setProgramId(const QString &id);
    ProgramRecord program() const { return m_program; }
    bool loaded() const { return m_program.isValid(); }

    void classBegin() override {}
    void componentComplete() override;

    Q_INVOKABLE void open();

signals:
    void programIdChanged();
    void programChanged();

private:
    QString m_programId;
    ProgramRecord m_program;
};

} // namespace movara
