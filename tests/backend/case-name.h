#pragma once

#include <cctype>
#include <string>

namespace movara::backend::test_support {

/// A parameterised case's name as a test name: letters and digits kept, anything else an underscore.
template <typename Info> std::string caseName(const Info &info)
{
    std::string name = info.param.name;
    for (char &c : name)
        if (!std::isalnum(static_cast<unsigned char>(c)))
            c = '_';
    return name;
}

} // namespace movara::backend::test_support
