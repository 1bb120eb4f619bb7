#include "components/shared/interactive-anatomy-view/anatomy-figures.h"

#include <QRectF>

#include <algorithm>
#include <cmath>

namespace movara::anatomy {

namespace {

/// A region as far as the figures are known here: its number, its muscle group and the box of its
/// extent (fractions of the area, control points included).
struct FigureRegionBox {
    int number;
    std::optional<std::string> muscleGroup;
    double left;
    double right;
    double top;
    double bottom;
};

const std::vector<FigureRegionBox> &maleFrontBoxes()
{
    static const std::vector<FigureRegionBox> boxes = {
        {1, "Quadrizeps", 0.307, 0.364, 0.517, 0.660},
        {2, "Quadrizeps", 0.384, 0.464, 0.562, 0.679},
        {3, "Quadrizeps", 0.634, 0.698, 0.518, 0.660},
        {4, "Quadrizeps", 0.537, 0.616, 0.562, 0.679},
        {5, "Upper Chest", 0.319, 0.490, 0.179, 0.236},
        {6, "Lower Chest", 0.320, 0.491, 0.203, 0.259},
        {7, "Abs", 0.422, 0.493, 0.292, 0.324},
        {8, "Abs", 0.439, 0.493, 0.330, 0.374},
        {9, "Abs", 0.441, 0.493, 0.379, 0.474},
        {10, "Obliques", 0.372, 0.409, 0.310, 0.356},
        {11, "Obliques", 0.372, 0.409, 0.350, 0.387},
        {12, "Obliques", 0.361, 0.426, 0.376, 0.443},
        {13, "Abs", 0.508, 0.578, 0.292, 0.324},
        {14, "Abs", 0.508, 0.561, 0.330, 0.374},
        {15, "Abs", 0.508, 0.559, 0.379, 0.474},
        {16, "Obliques", 0.591, 0.629, 0.310, 0.356},
        {17, "Obliques", 0.591, 0.629, 0.350, 0.387},
        {18, "Obliques", 0.574, 0.639, 0.376, 0.443},
        {19, "Abs", 0.379, 0.492, 0.254, 0.300},
        {20, "Abs", 0.508, 0.622, 0.254, 0.300},
        {21, "Calf (Gastrocnemius)", 0.400, 0.443, 0.746, 0.843},
        {22, "Tibialis", 0.322, 0.380, 0.730, 0.903},
        {23, "Calf (Soleus)", 0.554, 0.598, 0.747, 0.843},
        {24, "Tibialis", 0.617, 0.675, 0.731, 0.904},
        {25, "Hip Abductors", 0.320, 0.387, 0.416, 0.513},
        {26, "Hip Abductors", 0.617, 0.684, 0.416, 0.513},
        {27, "Quadrizeps", 0.571, 0.669, 0.456, 0.626},
        {28, "Quadrizeps", 0.333, 0.431, 0.456, 0.626},
        {30, "Front Neck", 0.443, 0.495, 0.132, 0.188},
        {31, "Upper Traps", 0.354, 0.457, 0.147, 0.179},
        {32, "Front Neck", 0.498, 0.550, 0.132, 0.188},
        {33, "Upper Traps", 0.536, 0.639, 0.147, 0.179},
        {34, "Forearm Extensors", 0.150, 0.210, 0.320, 0.377},
        {35, "Forearm Flexors", 0.131, 0.223, 0.339, 0.428},
        {36, "Forearm Flexors", 0.148, 0.285, 0.334, 0.435},
        {37, "Tricep", 0.200, 0.235, 0.273, 0.339},
        {38, "Bicep", 0.222, 0.314, 0.244, 0.342},
        {39, "Tricep", 0.279, 0.318, 0.288, 0.326},
        {40, "Front Shoulder", 0.248, 0.386, 0.171, 0.256},
        {41, "Side Shoulder", 0.242, 0.307, 0.174, 0.232},
        {42, "Serratus", 0.342, 0.364, 0.263, 0.280},
        {43, "Serratus", 0.338, 0.359, 0.279, 0.296},
        {44, "Serratus", 0.329, 0.353, 0.294, 0.313},
        {45, "Front Shoulder", 0.611, 0.749, 0.171, 0.256},
        {46, "Side Shoulder", 0.689, 0.755, 0.174, 0.232},
        {47, "Serratus", 0.632, 0.654, 0.261, 0.278},
        {48, "Serratus", 0.637, 0.658, 0.277, 0.294},
        {49, "Serratus", 0.643, 0.666, 0.292, 0.311},
        {50, "Forearm Extensors", 0.792, 0.852, 0.320, 0.378},
        {51, "Forearm Flexors", 0.779, 0.871, 0.340, 0.429},
        {52, "Forearm Flexors", 0.717, 0.853, 0.335, 0.435},
        {53, "Tricep", 0.764, 0.798, 0.275, 0.341},
        {54, "Bicep", 0.684, 0.776, 0.246, 0.344},
        {55, "Tricep", 0.680, 0.720, 0.289, 0.327},
        {56, "Hip Flexors", 0.397, 0.476, 0.444, 0.491},
        {57, "Hip Adductors", 0.434, 0.484, 0.491, 0.567},
        {58, "Hip Flexors", 0.525, 0.604, 0.444, 0.491},
        {59, "Hip Adductors", 0.517, 0.567, 0.491, 0.567},
        {60, "Upper Chest", 0.513, 0.684, 0.180, 0.238},
        {61, "Lower Chest", 0.511, 0.682, 0.204, 0.261},
    };
    return boxes;
}

const std::vector<FigureRegionBox> &femaleFrontBoxes()
{
    static const std::vector<FigureRegionBox> boxes = {
        {2, "Quadrizeps", 0.588, 0.676, 0.515, 0.654},
        {3, "Quadrizeps", 0.525, 0.582, 0.553, 0.671},
        {4, "Abs", 0.510, 0.573, 0.386, 0.464},
        {5, "Calf (Gastrocnemius)", 0.520, 0.559, 0.722, 0.833},
        {6, "Tibialis", 0.561, 0.621, 0.718, 0.902},
        {7, "Hip Abductors", 0.642, 0.687, 0.404, 0.512},
        {8, "Quadrizeps", 0.564, 0.658, 0.444, 0.614},
        {9, "Front Neck", 0.509, 0.553, 0.122, 0.165},
        {10, "Upper Traps", 0.533, 0.613, 0.144, 0.165},
        {11, "Bicep", 0.725, 0.801, 0.245, 0.351},
        {12, "Tricep", 0.790, 0.819, 0.283, 0.347},
        {13, "Tricep", 0.728, 0.771, 0.279, 0.341},
        {14, "Forearm Flexors", 0.794, 0.883, 0.356, 0.469},
        {15, "Forearm Flexors", 0.773, 0.871, 0.357, 0.477},
        {16, "Forearm Extensors", 0.814, 0.859, 0.351, 0.395},
        {17, "Front Shoulder", 0.633, 0.761, 0.169, 0.247},
        {18, "Side Shoulder", 0.708, 0.771, 0.171, 0.227},
        {19, "Hip Flexors", 0.534, 0.596, 0.444, 0.485},
        {20, "Hip Adductors", 0.524, 0.564, 0.486, 0.551},
        {21, "Abs", 0.511, 0.590, 0.305, 0.338},
        {22, "Abs", 0.511, 0.578, 0.343, 0.379},
        {23, "Obliques", 0.601, 0.659, 0.296, 0.330},
        {24, "Abs", 0.509, 0.619, 0.272, 0.307},
        {25, "Upper Chest", 0.509, 0.692, 0.169, 0.233},
        {26, "Lower Chest", 0.510, 0.672, 0.208, 0.268},
        {27, "Serratus", 0.644, 0.690, 0.256, 0.270},
        {28, "Serratus", 0.636, 0.684, 0.269, 0.281},
        {29, "Serratus", 0.629, 0.678, 0.281, 0.294},
        {30, "Obliques", 0.590, 0.643, 0.325, 0.353},
        {31, "Obliques", 0.581, 0.650, 0.357, 0.428},
        {32, "Quadrizeps", 0.326, 0.414, 0.515, 0.654},
        {33, "Quadrizeps", 0.420, 0.477, 0.553, 0.671},
        {34, "Abs", 0.429, 0.492, 0.387, 0.465},
        {35, "Calf (Gastrocnemius)", 0.443, 0.482, 0.722, 0.833},
        {36, "Tibialis", 0.381, 0.441, 0.719, 0.902},
        {37, "Hip Abductors", 0.315, 0.360, 0.405, 0.512},
        {38, "Quadrizeps", 0.345, 0.438, 0.445, 0.615},
        {39, "Front Neck", 0.449, 0.493, 0.123, 0.166},
        {40, "Upper Traps", 0.389, 0.470, 0.144, 0.166},
        {41, "Bicep", 0.201, 0.277, 0.245, 0.351},
        {42, "Tricep", 0.181, 0.210, 0.283, 0.347},
        {43, "Tricep", 0.231, 0.274, 0.280, 0.342},
        {44, "Forearm Flexors", 0.119, 0.208, 0.357, 0.470},
        {45, "Forearm Flexors", 0.131, 0.230, 0.357, 0.478},
        {46, "Forearm Extensors", 0.143, 0.188, 0.351, 0.395},
        {47, "Front Shoulder", 0.241, 0.369, 0.170, 0.248},
        {48, "Side Shoulder", 0.231, 0.294, 0.171, 0.228},
        {49, "Hip Flexors", 0.406, 0.468, 0.445, 0.486},
        {50, "Hip Adductors", 0.438, 0.478, 0.486, 0.551},
        {51, "Abs", 0.412, 0.492, 0.306, 0.338},
        {52, "Abs", 0.424, 0.491, 0.344, 0.380},
        {53, "Obliques", 0.343, 0.402, 0.296, 0.330},
        {54, "Abs", 0.383, 0.493, 0.272, 0.307},
        {55, "Upper Chest", 0.310, 0.493, 0.169, 0.233},
        {56, "Lower Chest", 0.330, 0.492, 0.209, 0.268},
        {57, "Serratus", 0.313, 0.358, 0.257, 0.271},
        {58, "Serratus", 0.318, 0.366, 0.269, 0.282},
        {59, "Serratus", 0.324, 0.373, 0.281, 0.294},
        {60, "Obliques", 0.359, 0.412, 0.326, 0.354},
        {61, "Obliques", 0.352, 0.421, 0.358, 0.429},
    };
    return boxes;
}

const std::vector<FigureRegionBox> &maleBackBoxes()
{
    static const std::vector<FigureRegionBox> boxes = {
        {2, "Gluteus", 0.357, 0.497, 0.403, 0.524},
        {3, "Hip Adductors", 0.441, 0.488, 0.512, 0.604},
        {4, "Hamstrings", 0.389, 0.462, 0.519, 0.680},
        {5, "Hamstrings", 0.321, 0.394, 0.514, 0.675},
        {6, "Trapezius", 0.412, 0.494, 0.196, 0.297},
        {7, "Side Shoulder", 0.244, 0.344, 0.172, 0.224},
        {8, "Rear Shoulder", 0.242, 0.388, 0.179, 0.250},
        {9, "External Rotators", 0.330, 0.411, 0.194, 0.255},
        {10, "Lat", 0.333, 0.480, 0.247, 0.351},
        {11, "Tricep", 0.210, 0.291, 0.244, 0.320},
        {12, "Tricep", 0.261, 0.331, 0.233, 0.326},
        {13, "Lower Back", 0.452, 0.494, 0.306, 0.418},
        {14, "Quadratus Lumborum", 0.395, 0.439, 0.336, 0.400},
        {15, "Obliques", 0.361, 0.393, 0.335, 0.398},
        {16, "Forearm Extensors", 0.126, 0.219, 0.319, 0.439},
        {17, "Forearm Flexors", 0.194, 0.294, 0.330, 0.416},
        {18, std::nullopt, 0.223, 0.245, 0.328, 0.355},
        {19, "Middle Traps", 0.356, 0.495, 0.159, 0.195},
        {20, "Hip Abductors", 0.311, 0.368, 0.444, 0.582},
        {21, "Calf (Gastrocnemius)", 0.321, 0.383, 0.680, 0.794},
        {22, "Calf (Gastrocnemius)", 0.390, 0.480, 0.680, 0.794},
        {23, "Calf (Soleus)", 0.334, 0.460, 0.797, 0.904},
        {24, "Rear Neck", 0.466, 0.498, 0.112, 0.161},
        {25, "Upper Traps", 0.392, 0.478, 0.114, 0.163},
        {26, "Gluteus", 0.502, 0.642, 0.403, 0.524},
        {27, "Hip Adductors", 0.511, 0.558, 0.512, 0.604},
        {28, "Hamstrings", 0.536, 0.610, 0.519, 0.680},
        {29, "Hamstrings", 0.605, 0.678, 0.514, 0.675},
        {30, "Trapezius", 0.504, 0.587, 0.196, 0.297},
        {31, "Side Shoulder", 0.654, 0.754, 0.172, 0.224},
        {32, "Rear Shoulder", 0.611, 0.756, 0.179, 0.250},
        {33, "External Rotators", 0.588, 0.669, 0.194, 0.255},
        {34, "Lat", 0.519, 0.665, 0.247, 0.351},
        {35, "Tricep", 0.707, 0.789, 0.244, 0.320},
        {36, "Tricep", 0.668, 0.737, 0.233, 0.326},
        {37, "Lower Back", 0.504, 0.546, 0.306, 0.418},
        {38, "Quadratus Lumborum", 0.559, 0.604, 0.336, 0.400},
        {39, "Obliques", 0.606, 0.638, 0.335, 0.398},
        {40, "Forearm Extensors", 0.779, 0.872, 0.319, 0.439},
        {41, "Forearm Flexors", 0.704, 0.805, 0.330, 0.416},
        {42, std::nullopt, 0.753, 0.776, 0.328, 0.355},
        {43, "Middle Traps", 0.503, 0.642, 0.159, 0.195},
        {44, "Hip Abductors", 0.630, 0.687, 0.444, 0.582},
        {45, "Calf (Gastrocnemius)", 0.616, 0.678, 0.680, 0.794},
        {46, "Calf (Gastrocnemius)", 0.519, 0.608, 0.680, 0.794},
        {47, "Calf (Soleus)", 0.538, 0.665, 0.797, 0.904},
        {48, "Rear Neck", 0.500, 0.533, 0.112, 0.161},
        {49, "Upper Traps", 0.521, 0.606, 0.114, 0.163},
    };
    return boxes;
}

const std::vector<FigureRegionBox> &femaleBackBoxes()
{
    static const std::vector<FigureRegionBox> boxes = {
        {2, "Gluteus", 0.505, 0.675, 0.400, 0.525},
        {3, "Hip Adductors", 0.516, 0.559, 0.519, 0.611},
        {4, "Hamstrings", 0.524, 0.600, 0.530, 0.691},
        {5, "Hamstrings", 0.590, 0.657, 0.527, 0.690},
        {6, "Hip Abductors", 0.643, 0.701, 0.481, 0.596},
        {7, "External Rotators", 0.593, 0.672, 0.193, 0.249},
        {8, "Lat", 0.526, 0.655, 0.243, 0.348},
        {9, "Tricep", 0.741, 0.804, 0.248, 0.332},
        {10, "Tricep", 0.712, 0.770, 0.236, 0.336},
        {11, "Forearm Extensors", 0.811, 0.889, 0.348, 0.475},
        {12, "Forearm Flexors", 0.760, 0.822, 0.356, 0.433},
        {13, std::nullopt, 0.776, 0.804, 0.339, 0.367},
        {14, "Trapezius", 0.505, 0.586, 0.191, 0.293},
        {15, "Side Shoulder", 0.655, 0.758, 0.165, 0.210},
        {16, "Rear Shoulder", 0.618, 0.758, 0.173, 0.239},
        {17, "Lower Back", 0.505, 0.538, 0.301, 0.416},
        {18, "Quadratus Lumborum", 0.552, 0.582, 0.330, 0.397},
        {19, "Middle Traps", 0.504, 0.650, 0.162, 0.190},
        {20, "Rear Neck", 0.504, 0.537, 0.111, 0.164},
        {21, "Upper Traps", 0.524, 0.615, 0.115, 0.162},
        {22, "Calf (Gastrocnemius)", 0.591, 0.645, 0.698, 0.799},
        {23, "Calf (Gastrocnemius)", 0.519, 0.584, 0.696, 0.799},
        {24, "Calf (Soleus)", 0.520, 0.632, 0.802, 0.894},
        {25, "Obliques", 0.589, 0.642, 0.333, 0.395},
        {26, "Gluteus", 0.324, 0.494, 0.401, 0.526},
        {27, "Hip Adductors", 0.440, 0.484, 0.519, 0.612},
        {28, "Hamstrings", 0.399, 0.475, 0.530, 0.691},
        {29, "Hamstrings", 0.343, 0.410, 0.527, 0.690},
        {30, "Hip Abductors", 0.299, 0.357, 0.481, 0.596},
        {31, "External Rotators", 0.327, 0.407, 0.193, 0.250},
        {32, "Lat", 0.345, 0.473, 0.243, 0.348},
        {33, "Tricep", 0.195, 0.259, 0.248, 0.332},
        {34, "Tricep", 0.230, 0.287, 0.236, 0.336},
        {35, "Forearm Extensors", 0.111, 0.188, 0.348, 0.475},
        {36, "Forearm Flexors", 0.178, 0.240, 0.356, 0.433},
        {37, std::nullopt, 0.195, 0.224, 0.340, 0.367},
        {38, "Trapezius", 0.413, 0.494, 0.192, 0.293},
        {39, "Side Shoulder", 0.241, 0.344, 0.165, 0.210},
        {40, "Rear Shoulder", 0.241, 0.382, 0.173, 0.239},
        {41, "Lower Back", 0.461, 0.495, 0.301, 0.416},
        {42, "Quadratus Lumborum", 0.417, 0.447, 0.331, 0.398},
        {43, "Middle Traps", 0.349, 0.495, 0.162, 0.190},
        {44, "Rear Neck", 0.463, 0.495, 0.111, 0.164},
        {45, "Upper Traps", 0.384, 0.475, 0.116, 0.162},
        {46, "Calf (Gastrocnemius)", 0.354, 0.408, 0.698, 0.799},
        {47, "Calf (Gastrocnemius)", 0.415, 0.480, 0.696, 0.800},
        {48, "Calf (Soleus)", 0.367, 0.480, 0.802, 0.895},
        {49, "Obliques", 0.358, 0.410, 0.334, 0.395},
    };
    return boxes;
}


/// Narrows overlapping extents until no two regions share a point: each overlapping pair is split where its
/// overlap is thinner (judged in area pixels, so the taller axis counts more), leaving a small gap. Narrowing
/// never widens a box, so a pair once apart stays apart.
std::vector<QRectF> figureSeparatedExtents(const std::vector<FigureRegionBox> &boxes, double heightFactor)
{
    constexpr double gap = 0.003;
    std::vector<QRectF> rects;
    rects.reserve(boxes.size());
    for (const FigureRegionBox &box : boxes)
        rects.emplace_back(QPointF(box.left, box.top), QPointF(box.right, box.bottom));
    for (size_t i = 0; i < rects.size(); ++i)
        for (size_t j = i + 1; j < rects.size(); ++j) {
            QRectF &a = rects[i];
            QRectF &b = rects[j];
            const double overlapX = std::min(a.right(), b.right()) - std::max(a.left(), b.left());
            const double overlapY = std::min(a.bottom(), b.bottom()) - std::max(a.top(), b.top());
            if (overlapX <= -gap || overlapY <= -gap)
                continue;
            if (overlapX * 1.0 < overlapY * heightFactor) {
                QRectF &first = a.center().x() <= b.center().x() ? a : b;
                QRectF &second = &first == &a ? b : a;
                const double middle = (std::max(a.left(), b.left()) + std::min(a.right(), b.right())) / 2;
                first.setRight(std::min(first.right(), middle - gap / 2));
                second.setLeft(std::max(second.left(), middle + gap / 2));
            } else {
                QRectF &first = a.center().y() <= b.center().y() ? a : b;
                QRectF &second = &first == &a ? b : a;
                const double middle = (std::max(a.top(), b.top()) + std::min(a.bottom(), b.bottom())) / 2;
                first.setBottom(std::min(first.bottom(), middle - gap / 2));
                second.setTop(std::max(second.top(), middle + gap / 2));
            }
        }
    return rects;
}

/// An ellipse of four cubic curves filling the box; its control points reach the box's edges, so the box
/// is the path's control-point bounds. Turns clockwise on screen, starting at the right end.
FigurePathCommands figureEllipseCommands(const QRectF &box)
{
    constexpr double kappa = 0.5522847498;
    const double cx = box.center().x();
    const double cy = box.center().y();
    const double rx = box.width() / 2;
    const double ry = box.height() / 2;
    const auto cubic = [](FigurePoint c1, FigurePoint c2, FigurePoint end) {
        return PathCommand{PathCommand::Kind::cubic, {c1, c2, end}};
    };
    return {
        PathCommand{PathCommand::Kind::move, {FigurePoint{cx + rx, cy}}},
        cubic({cx + rx, cy + kappa * ry}, {cx + kappa * rx, cy + ry}, {cx, cy + ry}),
        cubic({cx - kappa * rx, cy + ry}, {cx - rx, cy + kappa * ry}, {cx - rx, cy}),
        cubic({cx - rx, cy - kappa * ry}, {cx - kappa * rx, cy - ry}, {cx, cy - ry}),
        cubic({cx + kappa * rx, cy - ry}, {cx + rx, cy - kappa * ry}, {cx + rx, cy}),
        PathCommand{PathCommand::Kind::close, {}},
    };
}

/// After the outline is back at its start, one more curve into the region and the close's straight line
/// back make a thin inner loop turning the outline's way: the non-zero rule keeps it filled.
void figureAddInnerSliver(FigurePathCommands &commands, const QRectF &box)
{
    const double cx = box.center().x();
    const double cy = box.center().y();
    const double rx = box.width() / 2;
    const double ry = box.height() / 2;
    commands.insert(commands.end() - 1,
                    PathCommand{PathCommand::Kind::cubic,
                                {FigurePoint{cx + 0.6 * rx, cy + 0.7 * ry}, FigurePoint{cx + 0.3 * rx, cy + 0.6 * ry},
                                 FigurePoint{cx, cy + 0.5 * ry}}});
}

FigurePathCommands figureCommandsOf(const QPainterPath &path)
{
    FigurePathCommands commands;
    for (int i = 0; i < path.elementCount(); ++i) {
        const QPainterPath::Element element = path.elementAt(i);
        const FigurePoint point{element.x, element.y};
        switch (element.type) {
        case QPainterPath::MoveToElement:
            if (!commands.empty())
                commands.push_back({PathCommand::Kind::close, {}});
            commands.push_back({PathCommand::Kind::move, {point}});
            break;
        case QPainterPath::LineToElement:
            commands.push_back({PathCommand::Kind::line, {point}});
            break;
        case QPainterPath::CurveToElement: {
            const QPainterPath::Element second = path.elementAt(i + 1);
            const QPainterPath::Element end = path.elementAt(i + 2);
            commands.push_back({PathCommand::Kind::cubic, {point, FigurePoint{second.x, second.y}, FigurePoint{end.x, end.y}}});
            i += 2;
            break;
        }
        case QPainterPath::CurveToDataElement:
            break;
        }
    }
    if (!commands.empty())
        commands.push_back({PathCommand::Kind::close, {}});
    return commands;
}

/// A rough body around the regions: every region's extent widened a little, the trunk, both legs, hands
/// and feet, joined into one outline.
FigurePathCommands figureRoughBody(const std::vector<FigureRegionBox> &boxes)
{
    QPainterPath body;
    body.setFillRule(Qt::WindingFill);
    const auto add = [&body](const QRectF &rect) { body.addRoundedRect(rect, 0.03, 0.015); };
    for (const FigureRegionBox &box : boxes)
        add(QRectF(QPointF(box.left - 0.02, box.top - 0.01), QPointF(box.right + 0.02, box.bottom + 0.01)));
    add(QRectF(QPointF(0.34, 0.12), QPointF(0.66, 0.47)));
    add(QRectF(QPointF(0.31, 0.44), QPointF(0.495, 0.93)));
    add(QRectF(QPointF(0.505, 0.44), QPointF(0.69, 0.93)));
    body.addEllipse(QRectF(QPointF(0.01, 0.42), QPointF(0.15, 0.53)));
    body.addEllipse(QRectF(QPointF(0.85, 0.42), QPointF(0.99, 0.53)));
    body.addEllipse(QRectF(QPointF(0.27, 0.9), QPointF(0.47, 0.995)));
    body.addEllipse(QRectF(QPointF(0.53, 0.9), QPointF(0.73, 0.995)));
    return figureCommandsOf(body.simplified());
}

/// The head above the highest region.
FigurePathCommands figureRoughHead(const std::vector<FigureRegionBox> &boxes)
{
    double top = 1;
    for (const FigureRegionBox &box : boxes)
        top = std::min(top, box.top);
    return figureEllipseCommands(QRectF(QPointF(0.4, 0.003), QPointF(0.6, top + 0.01)));
}

FigureGeometry figureGeometryOf(const std::vector<FigureRegionBox> &boxes, double heightFactor, std::optional<int> sliverRegion)
{
    FigureGeometry geometry;
    geometry.heightFactor = heightFactor;
    const std::vector<QRectF> extents = figureSeparatedExtents(boxes, heightFactor);
    for (size_t i = 0; i < boxes.size(); ++i) {
        FigureRegion region{boxes[i].number, boxes[i].muscleGroup, figureEllipseCommands(extents[i])};
        if (sliverRegion == region.number)
            figureAddInnerSliver(region.commands, extents[i]);
        geometry.regions.push_back(std::move(region));
    }
    std::sort(geometry.regions.begin(), geometry.regions.end(),
              [](const FigureRegion &a, const FigureRegion &b) { return a.number < b.number; });
    geometry.body = figureRoughBody(boxes);
    geometry.head = figureRoughHead(boxes);
    return geometry;
}

} // namespace

const FigureGeometry &figureGeometry(AnatomyFigure::Value figure)
{
    // The height factors are the drawn figures' own proportions (897/464, 459/220, 179/94, 131/60).
    static const FigureGeometry maleFront = figureGeometryOf(maleFrontBoxes(), 897.0 / 464, std::nullopt);
    static const FigureGeometry femaleFront = figureGeometryOf(femaleFrontBoxes(), 459.0 / 220, std::nullopt);
    static const FigureGeometry maleBack = figureGeometryOf(maleBackBoxes(), 179.0 / 94, std::nullopt);
    static const FigureGeometry femaleBack = figureGeometryOf(femaleBackBoxes(), 131.0 / 60, 8);
    switch (figure) {
    case AnatomyFigure::MaleFront:
        return maleFront;
    case AnatomyFigure::FemaleFront:
        return femaleFront;
    case AnatomyFigure::MaleBack:
        return maleBack;
    case AnatomyFigure::FemaleBack:
        return femaleBack;
    }
    return maleFront;
}

QPainterPath figurePath(const FigurePathCommands &commands, const QSizeF &size)
{
    QPainterPath path;
    path.setFillRule(Qt::WindingFill);
    const double w = size.width();
    const double h = size.height();
    for (const PathCommand &command : commands) {
        const auto at = [w, h](const FigurePoint &p) { return QPointF(p.x * w, p.y * h); };
        switch (command.kind) {
        case PathCommand::Kind::move:
            path.moveTo(at(command.points[0]));
            break;
        case PathCommand::Kind::line:
            path.lineTo(at(command.points[0]));
            break;
        case PathCommand::Kind::cubic:
            path.cubicTo(at(command.points[0]), at(command.points[1]), at(command.points[2]));
            break;
        case PathCommand::Kind::close:
            path.closeSubpath();
            break;
        }
    }
    return path;
}

AnatomyFigure::Value frontFigure(bool female)
{
    return female ? AnatomyFigure::FemaleFront : AnatomyFigure::MaleFront;
}

AnatomyFigure::Value backFigure(bool female)
{
    return female ? AnatomyFigure::FemaleBack : AnatomyFigure::MaleBack;
}

} // namespace movara::anatomy
