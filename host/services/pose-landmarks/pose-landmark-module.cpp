// The Arm NN side of the pose landmark model, built as a module of its own beside the program and loaded with the
// first pose estimation (pose-landmarker-loader.cpp): linked into the host, Arm NN, its parser and their back ends
// would load, and register themselves, with every start.

#include "host/services/pose-landmarks/pose-landmarker.h"

#include <QFile>
#include <QPainter>
#include <QtGlobal>

#include <armnn/ArmNN.hpp>
#include <armnnTfLiteParser/ITfLiteParser.hpp>

#include <cmath>
#include <stdexcept>
#include <string>
#include <vector>

namespace movara::host {

namespace {

/// The model's input is a square picture of this side, its values 0..1 per channel.
constexpr int kInputSide = 256;
/// Each of its 39 points (the 33 body points and 6 it uses itself) is x, y, z, visibility and presence.
constexpr int kValuesPerPoint = 5;

double logistic(double value) { return 1.0 / (1.0 + std::exp(-value)); }

class ArmnnPoseLandmarker : public IPoseLandmarker {
public:
    explicit ArmnnPoseLandmarker(const QString &modelPath)
        : m_runtime(armnn::IRuntime::Create(armnn::IRuntime::CreationOptions()))
    {
        QFile file(modelPath);
        if (!file.open(QIODevice::ReadOnly))
            throw std::runtime_error("the pose model " + modelPath.toStdString() + " cannot be read");
        const QByteArray bytes = file.readAll();
        const std::vector<uint8_t> model(bytes.begin(), bytes.end());
        armnnTfLiteParser::ITfLiteParserPtr parser = armnnTfLiteParser::ITfLiteParser::Create();
        armnn::INetworkPtr network = parser->CreateNetworkFromBinary(model);
        const std::vector<std::string> inputs = parser->GetSubgraphInputTensorNames(0);
        const std::vector<std::string> outputs = parser->GetSubgraphOutputTensorNames(0);
        if (inputs.size() != 1 || outputs.size() < 2)
            throw std::runtime_error("the pose model needs one input and its landmark and presence outputs");
        m_input = parser->GetNetworkInputBindingInfo(0, inputs.front());
        const armnn::TensorShape &in = m_input.second.GetShape();
        if (in.GetNumDimensions() != 4 || in[1] != kInputSide || in[2] != kInputSide || in[3] != 3)
            throw std::runtime_error("the pose model must take [1, 256, 256, 3]");
        for (const std::string &name : outputs) {
            m_outputs.push_back(parser->GetNetworkOutputBindingInfo(0, name));
            m_results.emplace_back(m_outputs.back().second.GetNumElements());
        }
        // The first output holds the points, the second how likely a person is there.
        if (m_results[0].size() < size_t(33 * kValuesPerPoint) || m_results[1].size() != 1)
            throw std::runtime_error("the pose model's outputs are not landmarks and a presence");
        armnn::IOptimizedNetworkPtr optimised =
            armnn::Optimize(*network, {armnn::Compute::CpuRef}, m_runtime->GetDeviceSpec());
        if (!optimised)
            throw std::runtime_error("the pose model cannot run on the CPU back end");
        std::string message;
        if (m_runtime->LoadNetwork(m_network, std::move(optimised), message, armnn::INetworkProperties())
            != armnn::Status::Success)
            throw std::runtime_error("the pose model did not load: " + message);
    }

    ~ArmnnPoseLandmarker() override { m_runtime->UnloadNetwork(m_network); }

    std::optional<DetectedPoseLandmarks> detect(const QImage &image) override
    {
        if (image.isNull())
            return std::nullopt;
        // Fitted whole into the square, centred, on black: the model's crop of the person is the whole picture.
        const double scale = double(kInputSide) / std::max(image.width(), image.height());
        const QSizeF fitted(image.width() * scale, image.height() * scale);
        const QPointF offset((kInputSide - fitted.width()) / 2, (kInputSide - fitted.height()) / 2);
        QImage square(kInputSide, kInputSide, QImage::Format_RGB888);
        square.fill(Qt::black);
        {
            QPainter painter(&square);
            painter.setRenderHint(QPainter::SmoothPixmapTransform);
            painter.drawImage(QRectF(offset, fitted), image);
        }
        std::vector<float> input(size_t(kInputSide) * kInputSide * 3);
        for (int y = 0; y < kInputSide; ++y) {
            const uchar *row = square.constScanLine(y);
            for (int x = 0; x < kInputSide * 3; ++x)
                input[size_t(y) * kInputSide * 3 + size_t(x)] = float(row[x]) / 255.0f;
        }
        armnn::OutputTensors outputs;
        for (size_t i = 0; i < m_outputs.size(); ++i)
            outputs.push_back({m_outputs[i].first, armnn::Tensor(m_outputs[i].second, m_results[i].data())});
        const armnn::InputTensors inputs{{m_input.first, armnn::ConstTensor(m_input.second, input.data())}};
        if (m_runtime->EnqueueWorkload(m_network, inputs, outputs) != armnn::Status::Success)
            throw std::runtime_error("the pose model did not run");
        DetectedPoseLandmarks found;
        found.presence = m_results[1][0];
        if (found.presence < 0.5)
            return std::nullopt;
        for (size_t i = 0; i < found.landmarks.size(); ++i) {
            const float *point = &m_results[0][i * kValuesPerPoint];
            found.landmarks[i] = PoseLandmark{(point[0] - offset.x()) / scale, (point[1] - offset.y()) / scale,
                                              point[2] / scale, logistic(point[3])};
        }
        return found;
    }

private:
    armnn::IRuntimePtr m_runtime;
    armnn::NetworkId m_network = 0;
    armnnTfLiteParser::BindingPointInfo m_input;
    std::vector<armnnTfLiteParser::BindingPointInfo> m_outputs;
    std::vector<std::vector<float>> m_results;
};

} // namespace

} // namespace movara::host

/// Loads the model of the file, or answers null with the reason in error.
extern "C" Q_DECL_EXPORT movara::host::IPoseLandmarker *movaraCreatePoseLandmarker(const QString *modelPath, std::string *error)
{
    try {
        return new movara::host::ArmnnPoseLandmarker(*modelPath);
    } catch (const std::exception &e) {
        *error = e.what();
    }
    return nullptr;
}
