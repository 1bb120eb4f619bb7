#pragma once

#include <QValidator>
#include <QtQml/qqmlregistration.h>

namespace movara {

/// Lets a field hold only digits up to a maximum: an edit that would go above it is refused and the
/// previous text stays (typing 6 then 0 into a field limited to 59 leaves 6).
class MaxValueValidator : public QValidator {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(int maxValue READ maxValue WRITE setMaxValue NOTIFY maxValueChanged)
public:
    using QValidator::QValidator;

    int maxValue() const { return m_maxValue; }
    void setMaxValue(int maxValue);

    State validate(QString &input, int &position) const override;

signals:
    void maxValueChanged();

private:
    int m_maxValue = 59;
};

} // namespace movara
