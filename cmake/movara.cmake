# Project-wide warnings, kept strict so that new code stays clean.
function(movara_warnings target)
    target_compile_options(${target} PRIVATE -Wall -Wextra -Wpedantic -Wno-missing-field-initializers)
endfunction()

# Gives a layer library its include root: a folder in the build tree holding only links to the layer's own
# source folders, each under the name that includes use ("models" for app/models, "host/services" for
# host/services). A target then reaches the headers of exactly the layers it links, so an include that runs
# up a layer fails to compile. Folders are given from the project root; a leading "app/" is not part of the
# name, since the App's includes are written from app/.
function(movara_include_root target)
    set(root ${CMAKE_BINARY_DIR}/include-roots/${target})
    foreach(folder ${ARGN})
        string(REGEX REPLACE "^app/" "" name ${folder})
        get_filename_component(parent ${root}/${name} DIRECTORY)
        file(MAKE_DIRECTORY ${parent})
        file(CREATE_LINK ${PROJECT_SOURCE_DIR}/${folder} ${root}/${name} SYMBOLIC)
    endforeach()
    get_target_property(type ${target} TYPE)
    if(type STREQUAL "INTERFACE_LIBRARY")
        target_include_directories(${target} INTERFACE ${root})
    else()
        target_include_directories(${target} PUBLIC ${root})
    endif()
endfunction()

# Precompiles the standard and JSON headers (and with QT the Qt headers) that nearly every source of a library
# includes. Worth it for a library of many batches only: each batch then loads the headers instead of parsing
# them again (a tenth to a fifth of a batch's time), while the precompiled header costs five to twelve seconds.
function(movara_precompile target)
    cmake_parse_arguments(PCH "QT" "" "" ${ARGN})
    set(headers <algorithm> <cstdint> <functional> <map> <memory> <optional> <stdexcept> <string> <string_view>
        <utility> <vector> <nlohmann/json.hpp>)
    if(PCH_QT)
        list(APPEND headers <QFuture> <QObject> <QPointer> <QPromise> <QString> <QStringList> <QVariant>)
    endif()
    target_precompile_headers(${target} PRIVATE ${headers})
endfunction()

# Without the QML compiler the modules carry their QML as text, which the engine compiles when it first loads a
# file. The debug build that the tests run on skips it: the compiler and the compiling of its C++ output took a
# twelfth of a cold build's processor time, and what the tests check does not depend on it. The release build
# that users run keeps it (faster start-up and bindings).
option(MOVARA_QML_CACHEGEN "Compile the QML modules ahead of time" ON)
if(NOT MOVARA_QML_CACHEGEN)
    function(qt_add_qml_module)
        qt6_add_qml_module(${ARGV} NO_CACHEGEN)
        cmake_parse_arguments(PARSE_ARGV 1 arg "" "OUTPUT_TARGETS" "")
        if(arg_OUTPUT_TARGETS)
            set(${arg_OUTPUT_TARGETS} ${${arg_OUTPUT_TARGETS}} PARENT_SCOPE)
        endif()
    endfunction()
endif()
