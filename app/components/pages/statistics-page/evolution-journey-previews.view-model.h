#pragma once

#include <QObject>
#include <QString>
#include <QStringList>
#include <QtQml/qqmlregistration.h>

#include <functional>
#include <memory>

namespace movara {

class SequentialSchedule;

namespace statistics {

/// The section of the statistics tab with one journey preview per evolution category of the signed-in
/// user's personal program, in the program's order; nothing without such a program or categories.
class EvolutionJourneyPreviewsModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The statistics page makes it.")
    Q_PROPERTY(bool isShown READ isShown NOTIFY changed)
    /// "Exercise Journeys".
    Q_PROPERTY(QString title READ title NOTIFY changed)
    /// Each card's title, "Push Journey", in the program's order.
    Q_PROPERTY(QStringList journeyTitles READ journeyTitles NOTIFY changed)
    /// The journey card is a view still to come, named by the work that brings it.
    Q_PROPERTY(QString journeyCardStandIn READ journeyCardStandIn NOTIFY changed)
public:
    /// The cached personal program; null when there is none.
    using PersonalProgram = std::function<std::shared_ptr<SequentialSchedule>()>;

    explicit EvolutionJourneyPreviewsModel(PersonalProgram personalProgram, QObject *parent = nullptr);

    bool isShown() const { return !m_titles.isEmpty(); }
    static QString title();
    QStringList journeyTitles() const { return m_titles; }
    static QString journeyCardStandIn();

    /// Reads the cached program again.
    Q_INVOKABLE void rebuild();

signals:
    void changed();

private:
    PersonalProgram m_personalProgram;
    QStringList m_titles;
};

} // namespace statistics
} // namespace movara
