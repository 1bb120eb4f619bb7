#pragma once

#include "components/pages/personal-program-questionnaire-page/questionnaire-input.page.h"
#include "models/schedule/available-schedule-phase.model.h"

#include <QStringList>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

#include <vector>

namespace movara {

/// Which of a program's phases the personal program includes: switches `includedInProgram` on the records of
/// the caller's list in place and writes nothing into the answers. A phase without an id is listed with
/// whatever texts it has and cannot be switched, as nothing could name it again.
class PhaseSelectionPageState : public QuestionnaireInputPage {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("opened on the caller's phases")
    /// One {key, title, subtitle} row per phase, in list order; absent texts are empty.
    Q_PROPERTY(QVariantList options READ options NOTIFY phasesChanged)
    /// The ids of the included phases, in list order.
    Q_PROPERTY(QStringList selectedKeys READ selectedKeys NOTIFY phasesChanged)
public:
    /// `phases` stays the caller's and must outlive the page.
    explicit PhaseSelectionPageState(std::vector<AvailableSchedulePhase> &phases, QObject *parent = nullptr);

    QVariantList options() const;
    QStringList selectedKeys() const;

    /// Switches the first phase of this id; two phases of one id thus share the first one's switch.
    Q_INVOKABLE void selectPhase(const QString &key);

signals:
    void phasesChanged();

protected:
    /// The page never continues: it is left by its app bar.
    bool isAnswered() const override { return false; }

private:
    std::vector<AvailableSchedulePhase> &m_phases;
};

} // namespace movara
