#pragma once

#include <QByteArray>

#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <utility>

namespace movara {

/// A loaded two-class window classifier: takes [1, rows, width] and answers [1, 2] ("neutral", "flexed").
class IClassifierRunner {
public:
    virtual ~IClassifierRunner() = default;
    /// Runs one window of `rows` rows of `width` values, oldest row first, laid out row after row; fails with
    /// std::runtime_error when its shape is not the model's. Answers the ("neutral", "flexed") probabilities.
    virtual std::array<double, 2> run(std::span<const float> window, size_t rows, size_t width) = 0;
    /// The rows and the width of the window the model takes; none when the runner does not know.
    virtual std::optional<std::pair<size_t, size_t>> inputShape() const { return std::nullopt; }
};

/// Makes a runner from model bytes held in memory; fails with an exception whose text says why.
using ClassifierFactory = std::function<std::unique_ptr<IClassifierRunner>(const QByteArray &bytes)>;

} // namespace movara
