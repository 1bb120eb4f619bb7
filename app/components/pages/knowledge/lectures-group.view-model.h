#pragma once

#include "models/tutor.model.h"

#include <QFuture>
#include <QObject>
#include <QVariantList>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace movara::knowledge {

/// What a program's lectures section reads and where a row leads.
struct LecturesGroupServices {
    /// The lecture holder's look-up: the lecture or none, never a failure.
    std::function<QFuture<std::optional<Tutor>>(const std::string &id)> getLecture;
    /// Opens the reader on the lecture itself.
    std::function<void(const Tutor &lecture)> openLecture;
};

/// The "Lectures" section of a program page: its lectures loaded once, all at the same time, listed in the
/// order of the ids; an id without a lecture is left out.
class LecturesGroupViewModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the program page.")
    /// {title, icon, label} per lecture.
    Q_PROPERTY(QVariantList rows READ rows NOTIFY stateChanged)
    Q_PROPERTY(bool isLoading READ isLoading NOTIFY stateChanged)
    Q_PROPERTY(QVariantMap texts READ texts CONSTANT)
public:
    LecturesGroupViewModel(std::optional<std::vector<std::string>> lectureIds, LecturesGroupServices services,
                           QObject *parent = nullptr);

    QVariantList rows() const;
    bool isLoading() const { return m_isLoading; }
    const std::vector<Tutor> &lectures() const { return m_lectures; }
    QVariantMap texts() const;

    Q_INVOKABLE void openLecture(int row);

signals:
    void stateChanged();

private:
    LecturesGroupServices m_services;
    std::vector<Tutor> m_lectures;
    bool m_isLoading = true;
};

} // namespace movara::knowledge
