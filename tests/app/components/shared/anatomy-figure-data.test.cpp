// The figure data files against what binds the figures: the region maps and paint order, each region's
// closed path and control-point box, the mirror relations, no overlap, the outline around every region with
// its margin, the outline's extents and orders, and the paths that are fixed point for point.
#include "components/shared/interactive-anatomy-view/anatomy-figures.h"

#include <QLineF>
#include <QPainterPath>
#include <QPainterPathStroker>
#include <QPolygonF>
#include <QStringList>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <tuple>
#include <map>
#include <optional>
#include <string>
#include <vector>

using namespace movara::anatomy;

namespace {

struct FigureTableRow {
    int number;
    const char *group; ///< nullptr: no muscle group
    int lines;
    int curves;
    double x0, x1, y0, y1;
};

const std::vector<FigureTableRow> kFigureTableMaleFront = {
    {1, "Quadrizeps", 1, 7, 0.307, 0.364, 0.517, 0.66},
    {2, "Quadrizeps", 3, 6, 0.384, 0.464, 0.562, 0.679},
    {3, "Quadrizeps", 1, 7, 0.634, 0.698, 0.518, 0.66},
    {4, "Quadrizeps", 3, 6, 0.537, 0.616, 0.562, 0.679},
    {5, "Upper Chest", 0, 6, 0.319, 0.49, 0.179, 0.236},
    {6, "Lower Chest", 0, 7, 0.32, 0.491, 0.203, 0.259},
    {7, "Abs", 3, 5, 0.422, 0.493, 0.292, 0.324},
    {8, "Abs", 4, 4, 0.439, 0.493, 0.33, 0.374},
    {9, "Abs", 4, 4, 0.441, 0.493, 0.379, 0.474},
    {10, "Obliques", 4, 4, 0.372, 0.409, 0.31, 0.356},
    {11, "Obliques", 4, 4, 0.372, 0.409, 0.35, 0.387},
    {12, "Obliques", 4, 4, 0.361, 0.426, 0.376, 0.443},
    {13, "Abs", 3, 5, 0.508, 0.578, 0.292, 0.324},
    {14, "Abs", 4, 4, 0.508, 0.561, 0.33, 0.374},
    {15, "Abs", 4, 4, 0.508, 0.559, 0.379, 0.474},
    {16, "Obliques", 4, 4, 0.591, 0.629, 0.31, 0.356},
    {17, "Obliques", 4, 4, 0.591, 0.629, 0.35, 0.387},
    {18, "Obliques", 4, 4, 0.574, 0.639, 0.376, 0.443},
    {19, "Abs", 3, 4, 0.379, 0.492, 0.254, 0.3},
    {20, "Abs", 3, 4, 0.508, 0.622, 0.254, 0.3},
    {21, "Calf (Gastrocnemius)", 2, 5, 0.4, 0.443, 0.746, 0.843},
    {22, "Tibialis", 3, 5, 0.322, 0.38, 0.73, 0.903},
    {23, "Calf (Soleus)", 2, 5, 0.554, 0.598, 0.747, 0.843},
    {24, "Tibialis", 3, 5, 0.617, 0.675, 0.731, 0.904},
    {25, "Hip Abductors", 2, 7, 0.32, 0.387, 0.416, 0.513},
    {26, "Hip Abductors", 2, 7, 0.617, 0.684, 0.416, 0.513},
    {27, "Quadrizeps", 2, 5, 0.571, 0.669, 0.456, 0.626},
    {28, "Quadrizeps", 2, 5, 0.333, 0.431, 0.456, 0.626},
    {30, "Front Neck", 2, 5, 0.443, 0.495, 0.132, 0.188},
    {31, "Upper Traps", 2, 4, 0.354, 0.457, 0.147, 0.179},
    {32, "Front Neck", 2, 5, 0.498, 0.55, 0.132, 0.188},
    {33, "Upper Traps", 2, 4, 0.536, 0.639, 0.147, 0.179},
    {34, "Forearm Extensors", 0, 4, 0.15, 0.21, 0.32, 0.377},
    {35, "Forearm Flexors", 0, 5, 0.131, 0.223, 0.339, 0.428},
    {36, "Forearm Flexors", 0, 8, 0.148, 0.285, 0.334, 0.435},
    {37, "Tricep", 0, 4, 0.2, 0.235, 0.273, 0.339},
    {38, "Bicep", 0, 9, 0.222, 0.314, 0.244, 0.342},
    {39, "Tricep", 0, 4, 0.279, 0.318, 0.288, 0.326},
    {40, "Front Shoulder", 0, 7, 0.248, 0.386, 0.171, 0.256},
    {41, "Side Shoulder", 0, 3, 0.242, 0.307, 0.174, 0.232},
    {42, "Serratus", 0, 10, 0.342, 0.364, 0.263, 0.28},
    {43, "Serratus", 0, 9, 0.338, 0.359, 0.279, 0.296},
    {44, "Serratus", 0, 9, 0.329, 0.353, 0.294, 0.313},
    {45, "Front Shoulder", 0, 7, 0.611, 0.749, 0.171, 0.256},
    {46, "Side Shoulder", 0, 3, 0.689, 0.755, 0.174, 0.232},
    {47, "Serratus", 0, 10, 0.632, 0.654, 0.261, 0.278},
    {48, "Serratus", 0, 9, 0.637, 0.658, 0.277, 0.294},
    {49, "Serratus", 0, 9, 0.643, 0.666, 0.292, 0.311},
    {50, "Forearm Extensors", 0, 4, 0.792, 0.852, 0.32, 0.378},
    {51, "Forearm Flexors", 0, 5, 0.779, 0.871, 0.34, 0.429},
    {52, "Forearm Flexors", 0, 8, 0.717, 0.853, 0.335, 0.435},
    {53, "Tricep", 0, 4, 0.764, 0.798, 0.275, 0.341},
    {54, "Bicep", 0, 9, 0.684, 0.776, 0.246, 0.344},
    {55, "Tricep", 0, 4, 0.68, 0.72, 0.289, 0.327},
    {56, "Hip Flexors", 0, 5, 0.397, 0.476, 0.444, 0.491},
    {57, "Hip Adductors", 0, 6, 0.434, 0.484, 0.491, 0.567},
    {58, "Hip Flexors", 0, 5, 0.525, 0.604, 0.444, 0.491},
    {59, "Hip Adductors", 0, 6, 0.517, 0.567, 0.491, 0.567},
    {60, "Upper Chest", 0, 6, 0.513, 0.684, 0.18, 0.238},
    {61, "Lower Chest", 0, 7, 0.511, 0.682, 0.204, 0.261},
};

const std::vector<FigureTableRow> kFigureTableMaleBack = {
    {2, "Gluteus", 1, 4, 0.357, 0.497, 0.403, 0.524},
    {3, "Hip Adductors", 1, 5, 0.441, 0.488, 0.512, 0.604},
    {4, "Hamstrings", 2, 5, 0.389, 0.462, 0.519, 0.68},
    {5, "Hamstrings", 0, 7, 0.321, 0.394, 0.514, 0.675},
    {6, "Trapezius", 0, 10, 0.412, 0.494, 0.196, 0.297},
    {7, "Side Shoulder", 0, 8, 0.244, 0.344, 0.172, 0.224},
    {8, "Rear Shoulder", 0, 12, 0.242, 0.388, 0.179, 0.25},
    {9, "External Rotators", 2, 6, 0.33, 0.411, 0.194, 0.255},
    {10, "Lat", 2, 7, 0.333, 0.48, 0.247, 0.351},
    {11, "Tricep", 0, 7, 0.21, 0.291, 0.244, 0.32},
    {12, "Tricep", 1, 6, 0.261, 0.331, 0.233, 0.326},
    {13, "Lower Back", 2, 7, 0.452, 0.494, 0.306, 0.418},
    {14, "Quadratus Lumborum", 1, 7, 0.395, 0.439, 0.336, 0.4},
    {15, "Obliques", 3, 4, 0.361, 0.393, 0.335, 0.398},
    {16, "Forearm Extensors", 0, 7, 0.126, 0.219, 0.319, 0.439},
    {17, "Forearm Flexors", 0, 6, 0.194, 0.294, 0.33, 0.416},
    {18, nullptr, 2, 4, 0.223, 0.245, 0.328, 0.355},
    {19, "Middle Traps", 0, 9, 0.356, 0.495, 0.159, 0.195},
    {20, "Hip Abductors", 0, 6, 0.311, 0.368, 0.444, 0.582},
    {21, "Calf (Gastrocnemius)", 0, 11, 0.321, 0.383, 0.68, 0.794},
    {22, "Calf (Gastrocnemius)", 0, 7, 0.39, 0.48, 0.68, 0.794},
    {23, "Calf (Soleus)", 0, 14, 0.334, 0.46, 0.797, 0.904},
    {24, "Rear Neck", 0, 7, 0.466, 0.498, 0.112, 0.161},
    {25, "Upper Traps", 0, 6, 0.392, 0.478, 0.114, 0.163},
    {26, "Gluteus", 1, 4, 0.502, 0.642, 0.403, 0.524},
    {27, "Hip Adductors", 1, 5, 0.511, 0.558, 0.512, 0.604},
    {28, "Hamstrings", 2, 5, 0.536, 0.61, 0.519, 0.68},
    {29, "Hamstrings", 0, 7, 0.605, 0.678, 0.514, 0.675},
    {30, "Trapezius", 0, 10, 0.504, 0.587, 0.196, 0.297},
    {31, "Side Shoulder", 0, 8, 0.654, 0.754, 0.172, 0.224},
    {32, "Rear Shoulder", 0, 12, 0.611, 0.756, 0.179, 0.25},
    {33, "External Rotators", 2, 6, 0.588, 0.669, 0.194, 0.255},
    {34, "Lat", 2, 7, 0.519, 0.665, 0.247, 0.351},
    {35, "Tricep", 0, 7, 0.707, 0.789, 0.244, 0.32},
    {36, "Tricep", 1, 6, 0.668, 0.737, 0.233, 0.326},
    {37, "Lower Back", 2, 7, 0.504, 0.546, 0.306, 0.418},
    {38, "Quadratus Lumborum", 1, 7, 0.559, 0.604, 0.336, 0.4},
    {39, "Obliques", 3, 4, 0.606, 0.638, 0.335, 0.398},
    {40, "Forearm Extensors", 0, 7, 0.779, 0.872, 0.319, 0.439},
    {41, "Forearm Flexors", 0, 6, 0.704, 0.805, 0.33, 0.416},
    {42, nullptr, 2, 4, 0.753, 0.776, 0.328, 0.355},
    {43, "Middle Traps", 0, 9, 0.503, 0.642, 0.159, 0.195},
    {44, "Hip Abductors", 0, 6, 0.63, 0.687, 0.444, 0.582},
    {45, "Calf (Gastrocnemius)", 0, 11, 0.616, 0.678, 0.68, 0.794},
    {46, "Calf (Gastrocnemius)", 0, 7, 0.519, 0.608, 0.68, 0.794},
    {47, "Calf (Soleus)", 0, 14, 0.538, 0.665, 0.797, 0.904},
    {48, "Rear Neck", 0, 7, 0.5, 0.533, 0.112, 0.161},
    {49, "Upper Traps", 0, 6, 0.521, 0.606, 0.114, 0.163},
};

const std::vector<FigureTableRow> kFigureTableFemaleFront = {
    {2, "Quadrizeps", 1, 7, 0.588, 0.676, 0.515, 0.654},
    {3, "Quadrizeps", 3, 6, 0.525, 0.582, 0.553, 0.671},
    {4, "Abs", 4, 4, 0.51, 0.573, 0.386, 0.464},
    {5, "Calf (Gastrocnemius)", 2, 5, 0.52, 0.559, 0.722, 0.833},
    {6, "Tibialis", 3, 5, 0.561, 0.621, 0.718, 0.902},
    {7, "Hip Abductors", 2, 7, 0.642, 0.687, 0.404, 0.512},
    {8, "Quadrizeps", 2, 5, 0.564, 0.658, 0.444, 0.614},
    {9, "Front Neck", 2, 5, 0.509, 0.553, 0.122, 0.165},
    {10, "Upper Traps", 2, 4, 0.533, 0.613, 0.144, 0.165},
    {11, "Bicep", 4, 4, 0.725, 0.801, 0.245, 0.351},
    {12, "Tricep", 1, 6, 0.79, 0.819, 0.283, 0.347},
    {13, "Tricep", 1, 5, 0.728, 0.771, 0.279, 0.341},
    {14, "Forearm Flexors", 0, 6, 0.794, 0.883, 0.356, 0.469},
    {15, "Forearm Flexors", 0, 9, 0.773, 0.871, 0.357, 0.477},
    {16, "Forearm Extensors", 0, 4, 0.814, 0.859, 0.351, 0.395},
    {17, "Front Shoulder", 0, 7, 0.633, 0.761, 0.169, 0.247},
    {18, "Side Shoulder", 0, 3, 0.708, 0.771, 0.171, 0.227},
    {19, "Hip Flexors", 0, 5, 0.534, 0.596, 0.444, 0.485},
    {20, "Hip Adductors", 0, 6, 0.524, 0.564, 0.486, 0.551},
    {21, "Abs", 2, 5, 0.511, 0.59, 0.305, 0.338},
    {22, "Abs", 4, 4, 0.511, 0.578, 0.343, 0.379},
    {23, "Obliques", 2, 9, 0.601, 0.659, 0.296, 0.33},
    {24, "Abs", 1, 7, 0.509, 0.619, 0.272, 0.307},
    {25, "Upper Chest", 0, 6, 0.509, 0.692, 0.169, 0.233},
    {26, "Lower Chest", 0, 7, 0.51, 0.672, 0.208, 0.268},
    {27, "Serratus", 0, 7, 0.644, 0.69, 0.256, 0.27},
    {28, "Serratus", 0, 9, 0.636, 0.684, 0.269, 0.281},
    {29, "Serratus", 0, 9, 0.629, 0.678, 0.281, 0.294},
    {30, "Obliques", 0, 13, 0.59, 0.643, 0.325, 0.353},
    {31, "Obliques", 0, 17, 0.581, 0.65, 0.357, 0.428},
    {32, "Quadrizeps", 1, 7, 0.326, 0.414, 0.515, 0.654},
    {33, "Quadrizeps", 3, 6, 0.42, 0.477, 0.553, 0.671},
    {34, "Abs", 4, 4, 0.429, 0.492, 0.387, 0.465},
    {35, "Calf (Gastrocnemius)", 2, 5, 0.443, 0.482, 0.722, 0.833},
    {36, "Tibialis", 3, 5, 0.381, 0.441, 0.719, 0.902},
    {37, "Hip Abductors", 2, 7, 0.315, 0.36, 0.405, 0.512},
    {38, "Quadrizeps", 2, 5, 0.345, 0.438, 0.445, 0.615},
    {39, "Front Neck", 2, 5, 0.449, 0.493, 0.123, 0.166},
    {40, "Upper Traps", 2, 4, 0.389, 0.47, 0.144, 0.166},
    {41, "Bicep", 4, 4, 0.201, 0.277, 0.245, 0.351},
    {42, "Tricep", 1, 6, 0.181, 0.21, 0.283, 0.347},
    {43, "Tricep", 1, 5, 0.231, 0.274, 0.28, 0.342},
    {44, "Forearm Flexors", 0, 6, 0.119, 0.208, 0.357, 0.47},
    {45, "Forearm Flexors", 0, 9, 0.131, 0.23, 0.357, 0.478},
    {46, "Forearm Extensors", 0, 4, 0.143, 0.188, 0.351, 0.395},
    {47, "Front Shoulder", 0, 7, 0.241, 0.369, 0.17, 0.248},
    {48, "Side Shoulder", 0, 3, 0.231, 0.294, 0.171, 0.228},
    {49, "Hip Flexors", 0, 5, 0.406, 0.468, 0.445, 0.486},
    {50, "Hip Adductors", 0, 6, 0.438, 0.478, 0.486, 0.551},
    {51, "Abs", 2, 5, 0.412, 0.492, 0.306, 0.338},
    {52, "Abs", 4, 4, 0.424, 0.491, 0.344, 0.38},
    {53, "Obliques", 2, 9, 0.343, 0.402, 0.296, 0.33},
    {54, "Abs", 1, 7, 0.383, 0.493, 0.272, 0.307},
    {55, "Upper Chest", 0, 6, 0.31, 0.493, 0.169, 0.233},
    {56, "Lower Chest", 0, 7, 0.33, 0.492, 0.209, 0.268},
    {57, "Serratus", 0, 7, 0.313, 0.358, 0.257, 0.271},
    {58, "Serratus", 0, 9, 0.318, 0.366, 0.269, 0.282},
    {59, "Serratus", 0, 9, 0.324, 0.373, 0.281, 0.294},
    {60, "Obliques", 0, 13, 0.359, 0.412, 0.326, 0.354},
    {61, "Obliques", 0, 17, 0.352, 0.421, 0.358, 0.429},
};

const std::vector<FigureTableRow> kFigureTableFemaleBack = {
    {2, "Gluteus", 1, 4, 0.505, 0.675, 0.4, 0.525},
    {3, "Hip Adductors", 1, 5, 0.516, 0.559, 0.519, 0.611},
    {4, "Hamstrings", 2, 5, 0.524, 0.6, 0.53, 0.691},
    {5, "Hamstrings", 0, 7, 0.59, 0.657, 0.527, 0.69},
    {6, "Hip Abductors", 0, 5, 0.643, 0.701, 0.481, 0.596},
    {7, "External Rotators", 2, 6, 0.593, 0.672, 0.193, 0.249},
    {8, "Lat", 2, 8, 0.526, 0.655, 0.243, 0.348},
    {9, "Tricep", 0, 7, 0.741, 0.804, 0.248, 0.332},
    {10, "Tricep", 1, 6, 0.712, 0.77, 0.236, 0.336},
    {11, "Forearm Extensors", 0, 7, 0.811, 0.889, 0.348, 0.475},
    {12, "Forearm Flexors", 0, 6, 0.76, 0.822, 0.356, 0.433},
    {13, nullptr, 2, 4, 0.776, 0.804, 0.339, 0.367},
    {14, "Trapezius", 0, 9, 0.505, 0.586, 0.191, 0.293},
    {15, "Side Shoulder", 0, 8, 0.655, 0.758, 0.165, 0.21},
    {16, "Rear Shoulder", 0, 12, 0.618, 0.758, 0.173, 0.239},
    {17, "Lower Back", 2, 7, 0.505, 0.538, 0.301, 0.416},
    {18, "Quadratus Lumborum", 1, 7, 0.552, 0.582, 0.33, 0.397},
    {19, "Middle Traps", 0, 9, 0.504, 0.65, 0.162, 0.19},
    {20, "Rear Neck", 0, 7, 0.504, 0.537, 0.111, 0.164},
    {21, "Upper Traps", 1, 6, 0.524, 0.615, 0.115, 0.162},
    {22, "Calf (Gastrocnemius)", 0, 11, 0.591, 0.645, 0.698, 0.799},
    {23, "Calf (Gastrocnemius)", 0, 10, 0.519, 0.584, 0.696, 0.799},
    {24, "Calf (Soleus)", 0, 15, 0.52, 0.632, 0.802, 0.894},
    {25, "Obliques", 0, 10, 0.589, 0.642, 0.333, 0.395},
    {26, "Gluteus", 1, 4, 0.324, 0.494, 0.401, 0.526},
    {27, "Hip Adductors", 1, 5, 0.44, 0.484, 0.519, 0.612},
    {28, "Hamstrings", 2, 5, 0.399, 0.475, 0.53, 0.691},
    {29, "Hamstrings", 0, 7, 0.343, 0.41, 0.527, 0.69},
    {30, "Hip Abductors", 0, 5, 0.299, 0.357, 0.481, 0.596},
    {31, "External Rotators", 2, 6, 0.327, 0.407, 0.193, 0.25},
    {32, "Lat", 2, 7, 0.345, 0.473, 0.243, 0.348},
    {33, "Tricep", 0, 7, 0.195, 0.259, 0.248, 0.332},
    {34, "Tricep", 1, 6, 0.23, 0.287, 0.236, 0.336},
    {35, "Forearm Extensors", 0, 7, 0.111, 0.188, 0.348, 0.475},
    {36, "Forearm Flexors", 0, 6, 0.178, 0.24, 0.356, 0.433},
    {37, nullptr, 2, 4, 0.195, 0.224, 0.34, 0.367},
    {38, "Trapezius", 0, 9, 0.413, 0.494, 0.192, 0.293},
    {39, "Side Shoulder", 0, 8, 0.241, 0.344, 0.165, 0.21},
    {40, "Rear Shoulder", 0, 12, 0.241, 0.382, 0.173, 0.239},
    {41, "Lower Back", 2, 7, 0.461, 0.495, 0.301, 0.416},
    {42, "Quadratus Lumborum", 1, 7, 0.417, 0.447, 0.331, 0.398},
    {43, "Middle Traps", 0, 9, 0.349, 0.495, 0.162, 0.19},
    {44, "Rear Neck", 0, 7, 0.463, 0.495, 0.111, 0.164},
    {45, "Upper Traps", 1, 6, 0.384, 0.475, 0.116, 0.162},
    {46, "Calf (Gastrocnemius)", 0, 11, 0.354, 0.408, 0.698, 0.799},
    {47, "Calf (Gastrocnemius)", 0, 10, 0.415, 0.48, 0.696, 0.8},
    {48, "Calf (Soleus)", 0, 15, 0.367, 0.48, 0.802, 0.895},
    {49, "Obliques", 0, 10, 0.358, 0.41, 0.334, 0.395},
};
struct FigureOutlinePlan {
    int lines;
    int curves;
    QPointF start;
    double box[4];   ///< control points included, to three decimals
    double drawn[4]; ///< the filled shape, to four decimals
};

struct FigureTable {
    const char *name;
    AnatomyFigure::Value figure;
    double aspect;
    const std::vector<FigureTableRow> *rows;
    double margin; ///< least distance of a region's point from the outline's edge, in widths
    FigureOutlinePlan body;
    FigureOutlinePlan head;
    bool headBuiltFirst;
    bool headFilledFirst;
    std::vector<std::pair<int, int>> narrowGaps;
};

const std::vector<FigureTable> kFigureTables = {
    {"maleFront", AnatomyFigure::MaleFront, 1.9331896551724137, &kFigureTableMaleFront, 0.0098,
     {39, 105, {0.9973707, 0.4640892}, {0.001, 1.001, 0.098, 1.000}, {0.0014, 0.9997, 0.0990, 0.9994}},
     {0, 12, {0.5827284, 0.05855674}, {0.387, 0.607, 0.001, 0.140}, {0.3922, 0.6028, 0.0006, 0.1399}},
     true, false, {{5, 6}, {60, 61}, {30, 32}, {34, 37}}},
    {"maleBack", AnatomyFigure::MaleBack, 1.9042553191489362, &kFigureTableMaleBack, 0.0082,
     {38, 91, {0.9980766, 0.4703676}, {-0.001, 1.000, 0.097, 1.000}, {0.0000, 0.9993, 0.0979, 1.0000}},
     {2, 17, {0.588034, 0.06533978}, {0.389, 0.611, 0.000, 0.134}, {0.3973, 0.6027, 0.0000, 0.1338}},
     false, false, {}},
    {"femaleFront", AnatomyFigure::FemaleFront, 2.0863636363636364, &kFigureTableFemaleFront, 0.0039,
     {25, 112, {0.4964386, 0.09201547}, {0.001, 1.000, 0.092, 1.001}, {0.0019, 0.9995, 0.0920, 0.9996}},
     {0, 12, {0.5848727, 0.05136721}, {0.397, 0.608, 0.001, 0.123}, {0.4016, 0.6042, 0.0005, 0.1225}},
     false, false, {{11, 13}, {41, 43}}},
    {"femaleBack", AnatomyFigure::FemaleBack, 2.183333333333333, &kFigureTableFemaleBack, 0.0061,
     {18, 69, {0.9972595, 0.5054427}, {-0.007, 1.007, 0.083, 1.001}, {0.0006, 0.9993, 0.0831, 0.9994}},
     {0, 11, {0.5935905, 0.06020622}, {0.383, 0.618, -0.011, 0.123}, {0.3902, 0.6092, 0.0004, 0.1228}},
     true, true, {}},
};

const FigureRegion &figureRegionOf(const FigureGeometry &geometry, int number)
{
    const FigureRegion *region = geometry.region(number);
    if (!region)
        throw std::out_of_range("no region " + std::to_string(number));
    return *region;
}

int figureCountOf(const FigurePathCommands &commands, PathCommand::Kind kind)
{
    return static_cast<int>(std::count_if(commands.begin(), commands.end(), [kind](const PathCommand &c) { return c.kind == kind; }));
}

/// How many points the command carries: three for a cubic, none for a close, one otherwise.
size_t figurePointCount(const PathCommand &c)
{
    return c.kind == PathCommand::Kind::cubic ? 3 : c.kind == PathCommand::Kind::close ? 0 : 1;
}

/// Every point of the commands, control points included, in their order.
std::vector<FigurePoint> figurePointsOf(const FigurePathCommands &commands)
{
    std::vector<FigurePoint> points;
    for (const PathCommand &c : commands) {
        const size_t count = c.kind == PathCommand::Kind::cubic ? 3 : c.kind == PathCommand::Kind::close ? 0 : 1;
        for (size_t i = 0; i < count; ++i)
            points.push_back(c.points[i]);
    }
    return points;
}

/// The end point of a move, line or cubic.
FigurePoint figureEndOf(const PathCommand &c)
{
    return c.kind == PathCommand::Kind::cubic ? c.points[2] : c.points[0];
}

double figureRounded3(double value)
{
    return std::round(value * 1000) / 1000;
}

/// The commands of a path text as the data files and the fixed paths write it.
FigurePathCommands figureCommandsOfText(const char *text)
{
    FigurePathCommands commands;
    const QStringList tokens = QString::fromLatin1(text).split(u' ', Qt::SkipEmptyParts);
    for (qsizetype i = 0; i < tokens.size();) {
        PathCommand command;
        const char kind = tokens[i++].at(0).toLatin1();
        command.kind = kind == 'M' ? PathCommand::Kind::move : kind == 'L' ? PathCommand::Kind::line
                       : kind == 'C' ? PathCommand::Kind::cubic : PathCommand::Kind::close;
        const size_t count = kind == 'C' ? 3 : kind == 'Z' ? 0 : 1;
        for (size_t p = 0; p < count; ++p, i += 2)
            command.points[p] = FigurePoint{tokens[i].toDouble(), tokens[i + 1].toDouble()};
        commands.push_back(command);
    }
    return commands;
}

void expectSameFigureCommands(const FigurePathCommands &actual, const FigurePathCommands &expected, const std::string &what)
{
    ASSERT_EQ(actual.size(), expected.size()) << what;
    for (size_t i = 0; i < actual.size(); ++i) {
        ASSERT_EQ(actual[i].kind, expected[i].kind) << what << " command " << i;
        for (size_t p = 0; p < 3; ++p) {
            EXPECT_EQ(actual[i].points[p].x, expected[i].points[p].x) << what << " command " << i;
            EXPECT_EQ(actual[i].points[p].y, expected[i].points[p].y) << what << " command " << i;
        }
    }
}

constexpr double kFigureScale = 10000;

class FigureData : public testing::TestWithParam<FigureTable> {
protected:
    const FigureGeometry &geometry() const { return figureGeometry(GetParam().figure); }
    /// The figure at its callers' aspect, ten thousand units wide: curves are flattened to a fixed tolerance
    /// in path units, which must stay far below the narrowest gap.
    QSizeF area() const { return QSizeF(kFigureScale, kFigureScale * GetParam().aspect); }
};

TEST_P(FigureData, HoldsTheRegionsOfTheTableInItsOrder)
{
    const FigureTable &table = GetParam();
    const FigureGeometry &geometry = this->geometry();
    ASSERT_EQ(geometry.regions.size(), table.rows->size());
    for (size_t i = 0; i < geometry.regions.size(); ++i) {
        const FigureRegion &region = geometry.regions[i];
        const FigureTableRow &row = (*table.rows)[i];
        EXPECT_EQ(region.number, row.number);
        EXPECT_EQ(region.muscleGroup, row.group ? std::optional<std::string>(row.group) : std::nullopt) << row.number;
        EXPECT_EQ(geometry.regionMuscleGroup(row.number), region.muscleGroup);
    }
    EXPECT_EQ(geometry.heightFactor, table.aspect);
    EXPECT_EQ(figureHeightFactor(table.figure), table.aspect);
    // No other keys.
    std::map<int, bool> known;
    for (const FigureTableRow &row : *table.rows)
        known[row.number] = true;
    for (int number = -1; number <= 63; ++number)
        if (!known.count(number)) {
            EXPECT_EQ(geometry.region(number), nullptr) << number;
            EXPECT_EQ(geometry.regionMuscleGroup(number), std::nullopt) << number;
        }
}

TEST_P(FigureData, DrawsEveryRegionAsOneClosedPathWithTheTablesBox)
{
    const FigureTable &table = GetParam();
    for (const FigureTableRow &row : *table.rows) {
        const FigurePathCommands &commands = figureRegionOf(geometry(), row.number).commands;
        ASSERT_GE(commands.size(), 3u) << row.number;
        EXPECT_EQ(commands.front().kind, PathCommand::Kind::move) << row.number;
        EXPECT_EQ(commands.back().kind, PathCommand::Kind::close) << row.number;
        EXPECT_EQ(figureCountOf(commands, PathCommand::Kind::move), 1) << row.number;
        EXPECT_EQ(figureCountOf(commands, PathCommand::Kind::close), 1) << row.number;
        EXPECT_EQ(figureCountOf(commands, PathCommand::Kind::line), row.lines) << row.number;
        EXPECT_EQ(figureCountOf(commands, PathCommand::Kind::cubic), row.curves) << row.number;
        // The outline ends on its first point; only the back "Lat" of the female figure runs its inner
        // curve after that.
        const bool sliver = table.figure == AnatomyFigure::FemaleBack && row.number == 8;
        const PathCommand &last = commands[commands.size() - (sliver ? 3 : 2)];
        EXPECT_EQ(figureEndOf(last).x, commands.front().points[0].x) << row.number;
        EXPECT_EQ(figureEndOf(last).y, commands.front().points[0].y) << row.number;
        // The box the path itself reports, control points included.
        const QRectF box = figurePath(commands, QSizeF(1, 1)).controlPointRect();
        EXPECT_EQ(figureRounded3(box.left()), row.x0) << row.number;
        EXPECT_EQ(figureRounded3(box.right()), row.x1) << row.number;
        EXPECT_EQ(figureRounded3(box.top()), row.y0) << row.number;
        EXPECT_EQ(figureRounded3(box.bottom()), row.y1) << row.number;
        // Decimal constants of at most seven significant digits.
        for (const FigurePoint &p : figurePointsOf(commands))
            for (const double value : {p.x, p.y}) {
                const double scale = value == 0 ? 1 : std::pow(10.0, std::max(7, 6 - int(std::floor(std::log10(std::abs(value))))));
                EXPECT_NEAR(value * scale, std::round(value * scale), 1e-3) << row.number;
            }
    }
}

TEST_P(FigureData, KeepsEveryTwoRegionsApart)
{
    const FigureTable &table = GetParam();
    const QSizeF area = this->area();
    std::vector<QPainterPath> paths;
    for (const FigureRegion &region : geometry().regions)
        paths.push_back(figurePath(region.commands, area));
    for (size_t i = 0; i < paths.size(); ++i)
        for (size_t j = i + 1; j < paths.size(); ++j)
            EXPECT_FALSE(paths[i].intersects(paths[j]))
                << geometry().regions[i].number << " and " << geometry().regions[j].number;
    // The narrowest gaps stay open: the first region grown by a twentieth of a percent of the width still
    // keeps clear of the second.
    for (const auto &[first, second] : table.narrowGaps) {
        QPainterPathStroker stroker;
        stroker.setWidth(0.001 * kFigureScale);
        const QPainterPath a = figurePath(figureRegionOf(geometry(), first).commands, area);
        const QPainterPath grown = stroker.createStroke(a).united(a);
        EXPECT_FALSE(grown.intersects(figurePath(figureRegionOf(geometry(), second).commands, area))) << first << "/" << second;
    }
}

TEST_P(FigureData, LaysEveryRegionInsideTheOutlineWithItsMargin)
{
    const FigureTable &table = GetParam();
    const QPainterPath body = figurePath(geometry().body, area());
    const QPolygonF edge = body.toFillPolygon();
    for (const FigureRegion &region : geometry().regions)
        for (const FigurePoint &p : figurePointsOf(region.commands)) {
            const QPointF point(p.x * kFigureScale, p.y * table.aspect * kFigureScale);
            ASSERT_TRUE(body.contains(point)) << region.number;
            double nearest = 1e9;
            for (qsizetype i = 0; i + 1 < edge.size(); ++i) {
                const QLineF side(edge[i], edge[i + 1]);
                const QPointF d = side.p2() - side.p1();
                const double length = QPointF::dotProduct(d, d);
                const double t = length > 0 ? std::clamp(QPointF::dotProduct(point - side.p1(), d) / length, 0.0, 1.0) : 0;
                nearest = std::min(nearest, QLineF(point, side.p1() + t * d).length());
            }
            EXPECT_GE(nearest / kFigureScale, table.margin) << region.number;
        }
}

TEST_P(FigureData, OutlinesHaveTheirStartsCountsExtentsAndOrders)
{
    const FigureTable &table = GetParam();
    EXPECT_EQ(geometry().headBuiltFirst, table.headBuiltFirst);
    EXPECT_EQ(geometry().headFilledFirst, table.headFilledFirst);
    for (const auto &[commands, plan, what] : {std::tuple{&geometry().body, &table.body, "body"},
                                                std::tuple{&geometry().head, &table.head, "head"}}) {
        EXPECT_EQ(figureCountOf(*commands, PathCommand::Kind::move), 1) << what;
        EXPECT_EQ(figureCountOf(*commands, PathCommand::Kind::line), plan->lines) << what;
        EXPECT_EQ(figureCountOf(*commands, PathCommand::Kind::cubic), plan->curves) << what;
        EXPECT_EQ(commands->back().kind, PathCommand::Kind::close) << what;
        EXPECT_EQ(commands->front().points[0].x, plan->start.x()) << what;
        EXPECT_EQ(commands->front().points[0].y, plan->start.y()) << what;
        const PathCommand &last = (*commands)[commands->size() - 2];
        EXPECT_EQ(figureEndOf(last).x, plan->start.x()) << what;
        EXPECT_EQ(figureEndOf(last).y, plan->start.y()) << what;
        const QPainterPath path = figurePath(*commands, QSizeF(1, 1));
        const QRectF box = path.controlPointRect();
        EXPECT_EQ(figureRounded3(box.left()), plan->box[0]) << what;
        EXPECT_EQ(figureRounded3(box.right()), plan->box[1]) << what;
        EXPECT_EQ(figureRounded3(box.top()), plan->box[2]) << what;
        EXPECT_EQ(figureRounded3(box.bottom()), plan->box[3]) << what;
        const QRectF drawn = path.boundingRect();
        EXPECT_NEAR(drawn.left(), plan->drawn[0], 0.00015) << what;
        EXPECT_NEAR(drawn.right(), plan->drawn[1], 0.00015) << what;
        EXPECT_NEAR(drawn.top(), plan->drawn[2], 0.00015) << what;
        EXPECT_NEAR(drawn.bottom(), plan->drawn[3], 0.00015) << what;
    }
}

INSTANTIATE_TEST_SUITE_P(, FigureData, testing::ValuesIn(kFigureTables),
                         [](const auto &info) { return std::string(info.param.name); });

/// Every point of the partner against the mirror of the region's point.
void expectFigureMirrored(const FigureGeometry &geometry, int number, int partner, double c, double dy, double toleranceX,
                    double toleranceY, size_t commandCount = 0)
{
    const FigurePathCommands &a = figureRegionOf(geometry, number).commands;
    const FigurePathCommands &b = figureRegionOf(geometry, partner).commands;
    const size_t count = commandCount ? commandCount : a.size();
    ASSERT_EQ(b.size(), count) << number << "/" << partner;
    for (size_t i = 0; i < count; ++i) {
        ASSERT_EQ(a[i].kind, b[i].kind) << number << "/" << partner << " command " << i;
        for (size_t p = 0; p < figurePointCount(a[i]); ++p) {
            EXPECT_NEAR(b[i].points[p].x, c - a[i].points[p].x, toleranceX) << number << "/" << partner << " command " << i;
            EXPECT_NEAR(b[i].points[p].y, a[i].points[p].y + dy, toleranceY) << number << "/" << partner << " command " << i;
        }
    }
}

TEST(FigureMirrors, MaleFrontRegionsMirrorTheirPartnersNearTheCentreLine)
{
    const std::vector<std::pair<int, int>> pairs = {
        {1, 3},   {2, 4},   {5, 60},  {6, 61},  {7, 13},  {8, 14},  {9, 15},  {10, 16}, {11, 17}, {12, 18},
        {19, 20}, {21, 23}, {22, 24}, {25, 26}, {28, 27}, {30, 32}, {31, 33}, {34, 50}, {35, 51}, {36, 52},
        {37, 53}, {38, 54}, {39, 55}, {40, 45}, {41, 46}, {42, 47}, {43, 48}, {44, 49}, {56, 58}, {57, 59}};
    for (const auto &[left, right] : pairs) {
        // Within 0.008 and 0.002, a rounding of the sum let through.
        expectFigureMirrored(figureGeometry(AnatomyFigure::MaleFront), left, right, 1, 0, 0.008 + 1e-12, 0.002 + 1e-12);
        EXPECT_LT(figurePath(figureRegionOf(figureGeometry(AnatomyFigure::MaleFront), left).commands, QSizeF(1, 1))
                      .controlPointRect().center().x(), 0.5) << left;
    }
}

TEST(FigureMirrors, MaleBackRegionsAreExactMirrorsOfTheirPartners)
{
    for (int n = 2; n <= 25; ++n)
        expectFigureMirrored(figureGeometry(AnatomyFigure::MaleBack), n, n + 24, 0.998564, 0, 0.00001, 0.00001);
}

TEST(FigureMirrors, FemaleFrontRegionsAreMirrorsMovedDownALittle)
{
    for (int n = 2; n <= 31; ++n) {
        if (n == 12)
            expectFigureMirrored(figureGeometry(AnatomyFigure::FemaleFront), 12, 42, 1.000413, -0.000046, 0.000002, 0.000002);
        else
            expectFigureMirrored(figureGeometry(AnatomyFigure::FemaleFront), n, n + 30, 1.002078, 0.000486, 0.000002, 0.000002);
    }
}

TEST(FigureMirrors, FemaleBackRegionsAreMirrorsButTheLatsInnerCurve)
{
    const FigureGeometry &geometry = figureGeometry(AnatomyFigure::FemaleBack);
    for (int n = 2; n <= 25; ++n)
        if (n != 8)
            expectFigureMirrored(geometry, n, n + 24, 0.9994036, 0.0002645, 0.000002, 0.000002);
    // Region 8 runs one more curve before its close: 12 commands against the partner's 11.
    const FigurePathCommands &lat = figureRegionOf(geometry, 8).commands;
    const FigurePathCommands &partner = figureRegionOf(geometry, 32).commands;
    ASSERT_EQ(lat.size(), 12u);
    ASSERT_EQ(partner.size(), 11u);
    FigurePathCommands outline(lat.begin(), lat.end() - 2);
    outline.push_back(lat.back());
    const FigurePathCommands &latOutline = outline;
    for (size_t i = 0; i + 1 < latOutline.size(); ++i) {
        ASSERT_EQ(latOutline[i].kind, partner[i].kind) << i;
        for (size_t p = 0; p < figurePointCount(latOutline[i]); ++p) {
            EXPECT_NEAR(partner[i].points[p].x, 0.9994036 - latOutline[i].points[p].x, 0.000002) << i;
            EXPECT_NEAR(partner[i].points[p].y, latOutline[i].points[p].y + 0.0002645, 0.000002) << i;
        }
    }
}

// Seen from the front or from behind, the legs stand apart from the crotch down: the silhouette leaves the
// middle line open to the feet, and the regions of the two legs keep their margin from it.
TEST(FigureOutlines, TheLegsStandApartFromTheCrotchDown)
{
    struct Case {
        AnatomyFigure::Value figure;
        double aspect;
        double crotch;
    };
    for (const Case &c : {Case{AnatomyFigure::FemaleBack, 2.183333333333333, 0.5898593},
                          Case{AnatomyFigure::FemaleFront, 2.0863636363636364, 0.5524989}}) {
        const QPainterPath body = figurePath(figureGeometry(c.figure).body, QSizeF(1, c.aspect));
        EXPECT_TRUE(body.contains(QPointF(0.5, (c.crotch - 0.03) * c.aspect))) << int(c.figure);
        for (double y = c.crotch + 0.02; y < 0.97; y += 0.01)
            EXPECT_FALSE(body.contains(QPointF(0.5, y * c.aspect))) << int(c.figure) << " at " << y;
    }
}

struct FixedFigurePath {
    const char *name;
    AnatomyFigure::Value figure;
    int region; ///< 0: the head
    const char *path;
};

class FigureFixedPaths : public testing::TestWithParam<FixedFigurePath> {};

TEST_P(FigureFixedPaths, EqualTheirConstants)
{
    const FixedFigurePath &fixed = GetParam();
    const FigureGeometry &geometry = figureGeometry(fixed.figure);
    const FigurePathCommands &actual = fixed.region ? figureRegionOf(geometry, fixed.region).commands : geometry.head;
    expectSameFigureCommands(actual, figureCommandsOfText(fixed.path), fixed.name);
}

INSTANTIATE_TEST_SUITE_P(
    , FigureFixedPaths,
    testing::Values(
    FixedFigurePath{"male_front_41", AnatomyFigure::MaleFront, 41,
         "M 0.3071509 0.1754158 C 0.3071509 0.1754158 0.247931 0.2317414 0.2466056 0.2305663 C 0.2452823 "
         "0.2293434 0.2416875 0.2090836 0.2589978 0.1954303 C 0.2762155 0.1817291 0.3073405 0.1736054 "
         "0.3071509 0.1754158 Z"},
    FixedFigurePath{"male_front_1", AnatomyFigure::MaleFront, 1,
         "M 0.3197328 0.5189465 C 0.3207737 0.5169889 0.3263556 0.5174783 0.3260711 0.519534 C 0.3231401 "
         "0.5387648 0.3203966 0.576544 0.3374246 0.6022352 C 0.3466013 0.6160836 0.3529397 0.6240602 "
         "0.3571961 0.6286611 C 0.3623987 0.6341906 0.3642909 0.6404058 0.3628728 0.6465217 L 0.3611703 "
         "0.6535686 C 0.3600345 0.6582174 0.3483987 0.6596856 0.3431961 0.6558696 C 0.3290043 0.6453478 "
         "0.3097996 0.6242074 0.308097 0.5862821 C 0.3066789 0.5511951 0.3135841 0.5303478 0.3197328 "
         "0.5189465 Z"},
    FixedFigurePath{"male_back_2", AnatomyFigure::MaleBack, 2,
         "M 0.3784979 0.4032 C 0.4041723 0.4028547 0.4622936 0.4055218 0.4967149 0.4339687 L 0.4967149 "
         "0.4917028 C 0.4967149 0.4917028 0.4657745 0.5237061 0.4066191 0.5107173 C 0.3569617 0.4998022 "
         "0.3617574 0.4320425 0.3645787 0.410362 C 0.3651426 0.4063609 0.3711617 0.4032994 0.3784979 0.4032 Z"},
    FixedFigurePath{"male_front_head", AnatomyFigure::MaleFront, 0,
         "M 0.5827284 0.05855674 C 0.5839591 0.05503333 0.5886897 0.04103768 0.5852823 0.0319845 C 0.5810259 "
         "0.02068027 0.5530237 0.0005676198 0.4955043 0.0005676198 C 0.4498125 0.0005676198 0.4278642 "
         "0.01275262 0.4161336 0.02391003 C 0.4034569 0.03594827 0.4121595 0.05860569 0.4121595 0.05860569 C "
         "0.4121595 0.05860569 0.3869009 0.05723545 0.3931444 0.07475452 C 0.3987263 0.09046299 0.4151875 "
         "0.09520981 0.4221875 0.09657993 C 0.4230388 0.101865 0.4252155 0.1093033 0.4301358 0.1135608 C "
         "0.4384591 0.1206566 0.4653276 0.1398885 0.4972069 0.1398885 C 0.5293728 0.1399376 0.5624828 "
         "0.1176221 0.5670237 0.1117993 C 0.5703362 0.1074926 0.5717543 0.1014736 0.5724159 0.09667781 C "
         "0.5790388 0.0954544 0.5961616 0.0908544 0.6018384 0.07480346 C 0.6069461 0.06036734 0.5892565 "
         "0.05870357 0.5827284 0.05855674 Z"},
    FixedFigurePath{"female_front_18", AnatomyFigure::FemaleFront, 18,
         "M 0.7084386 0.1725272 C 0.7084386 0.1725272 0.7653705 0.227171 0.7667091 0.225988 C 0.7680477 "
         "0.2248061 0.7714455 0.2043584 0.7548705 0.1906122 C 0.7381909 0.1768159 0.7083364 0.1707037 "
         "0.7084386 0.1725272 Z"},
    FixedFigurePath{"female_front_2", AnatomyFigure::FemaleFront, 2,
         "M 0.6751614 0.5166786 C 0.6749545 0.514659 0.6698068 0.5147571 0.6693955 0.5167778 C 0.6647614 "
         "0.5360425 0.6531295 0.5737342 0.6285227 0.5978279 C 0.6152432 0.6108355 0.6066977 0.6182756 "
         "0.6012409 0.622512 C 0.5946523 0.6276362 0.5906386 0.633598 0.5896091 0.6397571 L 0.588475 "
         "0.6469009 C 0.5876523 0.6516318 0.5974318 0.6539466 0.6034045 0.6505468 C 0.619875 0.6411863 "
         "0.6446864 0.6217244 0.6602318 0.5842789 C 0.6745432 0.5496416 0.6762932 0.5284542 0.6751614 "
         "0.5166786 Z"},
    FixedFigurePath{"female_back_2", AnatomyFigure::FemaleBack, 2,
         "M 0.6492667 0.4008081 C 0.6179976 0.4004591 0.5471786 0.4031985 0.505231 0.4325823 L 0.505231 "
         "0.4921952 C 0.505231 0.4921952 0.5429286 0.525265 0.6149452 0.5118179 C 0.6754143 0.5005627 "
         "0.669531 0.4304896 0.6661524 0.4081287 C 0.6656095 0.4040447 0.6582 0.4009073 0.6492667 0.4008081 Z"},
    FixedFigurePath{"female_front_head", AnatomyFigure::FemaleFront, 0,
         "M 0.5848727 0.05136721 C 0.5861091 0.04831242 0.5905341 0.03604401 0.5873432 0.0280622 C 0.5833273 "
         "0.01815871 0.5563545 0.0005198627 0.5010705 0.0005198627 C 0.4571114 0.0005198627 0.4360068 "
         "0.01121155 0.4246818 0.02096721 C 0.4124295 0.03151111 0.4208727 0.05136721 0.4208727 0.05136721 C "
         "0.4208727 0.05136721 0.396575 0.05018464 0.4025477 0.06550784 C 0.4079 0.07925436 0.4237545 "
         "0.08344237 0.4304455 0.08462484 C 0.4312705 0.08925632 0.4333295 0.09576002 0.4381682 0.09945534 C "
         "0.4461977 0.1056634 0.4719364 0.1225142 0.5027182 0.1225142 C 0.5337068 0.1225632 0.5655182 "
         "0.1030028 0.5698409 0.09787865 C 0.5730341 0.09408486 0.574475 0.08881285 0.5750932 0.08467407 C "
         "0.581475 0.08363943 0.5979477 0.07959924 0.6034045 0.06550784 C 0.6081386 0.05294379 0.5911523 "
         "0.05146569 0.5848727 0.05136721 Z"}),
    [](const auto &info) { return std::string(info.param.name); });

TEST(FigureFixedPoints, FemaleBackLatRunsItsInnerCurveFromItsStart)
{
    const FigurePathCommands &lat = figureRegionOf(figureGeometry(AnatomyFigure::FemaleBack), 8).commands;
    EXPECT_EQ(lat.front().points[0].x, 0.6467595);
    EXPECT_EQ(lat.front().points[0].y, 0.2545365);
    const PathCommand &inner = lat[lat.size() - 2];
    ASSERT_EQ(inner.kind, PathCommand::Kind::cubic);
    const FigurePathCommands expected = figureCommandsOfText("M 0 0 C 0.6431643 0.2778855 0.6361905 0.2923871 0.6257357 0.3023989");
    for (size_t p = 0; p < 3; ++p) {
        EXPECT_EQ(inner.points[p].x, expected[1].points[p].x);
        EXPECT_EQ(inner.points[p].y, expected[1].points[p].y);
    }
}

TEST(FigureFixedPoints, FemaleFrontRegionsStayInTheirBand)
{
    for (const FigureRegion &region : figureGeometry(AnatomyFigure::FemaleFront).regions)
        for (const FigurePoint &p : figurePointsOf(region.commands)) {
            EXPECT_GE(p.x, 0.1186668) << region.number;
            EXPECT_LE(p.x, 0.8834114) << region.number;
            EXPECT_GE(p.y, 0.1222179) << region.number;
            EXPECT_LE(p.y, 0.9023137) << region.number;
        }
}

TEST(FigureFixedPoints, MaleBackGluteiStartWhereTheCanvasPutsThem)
{
    const QSizeF canvas(470, 895);
    const QPainterPath left = figurePath(figureRegionOf(figureGeometry(AnatomyFigure::MaleBack), 2).commands, canvas);
    const QPainterPath right = figurePath(figureRegionOf(figureGeometry(AnatomyFigure::MaleBack), 26).commands, canvas);
    EXPECT_NEAR(left.elementAt(0).x, 177.894013, 1e-6);
    EXPECT_NEAR(left.elementAt(0).y, 360.864, 1e-6);
    EXPECT_NEAR(right.elementAt(0).x, 291.43102, 1e-6);
    EXPECT_NEAR(right.elementAt(0).y, 360.864, 1e-6);
}

} // namespace
