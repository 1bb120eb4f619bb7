// The Arm NN side of the repetition classifier, built as a module of its own beside the App and loaded with
// the first model that runs (players/armnn-classifier-runner.cpp): linked into the App, Arm NN, its parser and
// their back ends would load, and register themselves, with every start.

#include "players/classifier-runner.h"

#include <QtGlobal>

#include <armnn/ArmNN.hpp>
#include <armnnTfLiteParser/ITfLiteParser.hpp>

#include <stdexcept>
#include <string>

namespace movara {

namespace {

/// One runtime for the process: making it loads the back ends, which is worth doing once.
armnn::IRuntime &armnnRuntime()
{
    static armnn::IRuntimePtr runtime = armnn::IRuntime::Create(armnn::IRuntime::CreationOptions());
    return *runtime;
}

class ArmnnClassifierRunner : public IClassifierRunner {
public:
    explicit ArmnnClassifierRunner(const QByteArray &bytes)
    {
        const std::vector<uint8_t> model(bytes.begin(), bytes.end());
        armnnTfLiteParser::ITfLiteParserPtr parser = armnnTfLiteParser::ITfLiteParser::Create();
        armnn::INetworkPtr network = parser->CreateNetworkFromBinary(model);
        const std::vector<std::string> inputs = parser->GetSubgraphInputTensorNames(0);
        const std::vector<std::string> outputs = parser->GetSubgraphOutputTensorNames(0);
        if (inputs.size() != 1 || outputs.size() != 1)
            throw std::runtime_error("the model needs one input and one output");
        m_input = parser->GetNetworkInputBindingInfo(0, inputs.front());
        m_output = parser->GetNetworkOutputBindingInfo(0, outputs.front());
        const armnn::TensorShape &in = m_input.second.GetShape();
        if (in.GetNumDimensions() != 3 || in[0] != 1 || m_output.second.GetNumElements() != 2)
            throw std::runtime_error("the model must take [1, rows, width] and give [1, 2]");
        m_rows = in[1];
        m_width = in[2];
        armnn::IRuntime &runtime = armnnRuntime();
        armnn::IOptimizedNetworkPtr optimised =
            armnn::Optimize(*network, {armnn::Compute::CpuRef}, runtime.GetDeviceSpec());
        if (!optimised)
            throw std::runtime_error("the model cannot run on the CPU back end");
        std::string message;
        if (runtime.LoadNetwork(m_network, std::move(optimised), message, armnn::INetworkProperties())
            != armnn::Status::Success)
            throw std::runtime_error("the model did not load: " + message);
        m_loaded = true;
    }

    ~ArmnnClassifierRunner() override
    {
        if (m_loaded)
            armnnRuntime().UnloadNetwork(m_network);
    }

    std::array<double, 2> run(std::span<const float> window, size_t rows, size_t width) override
    {
        if (rows != m_rows || width != m_width || window.size() != rows * width)
            throw std::runtime_error("the window is [" + std::to_string(rows) + ", " + std::to_string(width)
                                     + "] with " + std::to_string(window.size()) + " values, the model takes ["
                                     + std::to_string(m_rows) + ", " + std::to_string(m_width) + "]");
        float answer[2] = {0.0f, 0.0f};
        const armnn::InputTensors inputs{{m_input.first, armnn::ConstTensor(m_input.second, window.data())}};
        const armnn::OutputTensors outputs{{m_output.first, armnn::Tensor(m_output.second, answer)}};
        if (armnnRuntime().EnqueueWorkload(m_network, inputs, outputs) != armnn::Status::Success)
            throw std::runtime_error("the model did not run");
        return {answer[0], answer[1]};
    }

    std::optional<std::pair<size_t, size_t>> inputShape() const override { return std::pair<size_t, size_t>(m_rows, m_width); }

private:
    armnnTfLiteParser::BindingPointInfo m_input;
    armnnTfLiteParser::BindingPointInfo m_output;
    armnn::NetworkId m_network = 0;
    bool m_loaded = false;
    unsigned int m_rows = 0;
    unsigned int m_width = 0;
};

} // namespace

} // namespace movara

/// Makes a runner of the model's bytes, or answers null with the reason in error.
extern "C" Q_DECL_EXPORT movara::IClassifierRunner *movaraCreateClassifierRunner(const QByteArray *bytes, std::string *error)
{
    try {
        return new movara::ArmnnClassifierRunner(*bytes);
    } catch (const std::exception &e) {
        *error = e.what();
    }
    return nullptr;
}
