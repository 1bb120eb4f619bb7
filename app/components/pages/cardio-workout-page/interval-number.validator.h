#pragma once

#include <QValidator>
#include <QtQml/qqmlregistration.h>

namespace movara {

/// Lets an interval's number field hold only digits, and with `decimal` one decimal mark (a point or a
/// comma) among them; an empty field is allowed while the athlete types.
class IntervalNumberValidator : public QValidator {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool decimal READ isDecimal WRITE setDecimal NOTIFY decimalChanged)
public:
    using QValidator::QValidator;

    bool isDecimal() const { return m_decimal; }
    void setDecimal(bool decimal);

    State validate(QString &input, int &position) const override;

signals:
    void decimalChanged();

private:
    bool m_decimal = false;
};

} // namespace movara
