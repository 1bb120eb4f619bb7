#pragma once

#include "players/classifier-runner.h"

namespace movara {

/// Runs the repetition models through Arm NN's TensorFlow Lite parser on its reference CPU back end.
/// Fails with std::runtime_error for bytes that are no such model or a model without one input and one
/// [1, 2] output, or when the classifier module beside the program cannot be loaded. Arm NN comes in with the
/// first runner made, not with the program's start.
std::unique_ptr<IClassifierRunner> createArmnnClassifierRunner(const QByteArray &bytes);

} // namespace movara
