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

# With clang, one precompiled header can serve every library and test that links the texts: the standard, JSON
# and Qt headers and the generated text tree (some 700 kB of declarations that nearly every view includes) are
# then parsed once for the whole build instead of once per batch and per moc file, which took a quarter to a
# third of those translation units' time. Only for clang: it accepts a header precompiled with fewer Qt module
# macros than the target defines, where GCC would silently fall back to parsing the text. The targets that have
# a precompiled header of their own keep it.
option(MOVARA_SHARED_PCH "Share one precompiled header among the targets that link the texts (clang)" OFF)

# Sets ${out} in the caller to whether ${target} links ${wanted}, itself or through what it links.
function(movara_links_to target wanted out)
    get_property(known GLOBAL PROPERTY movara_links_to_${target} SET)
    if(NOT known)
        set(result FALSE)
        if(target STREQUAL wanted)
            set(result TRUE)
        elseif(TARGET ${target})
            get_target_property(imported ${target} IMPORTED)
            get_target_property(type ${target} TYPE)
            if(NOT imported)
                set(links)
                if(NOT type STREQUAL "INTERFACE_LIBRARY")
                    get_target_property(links ${target} LINK_LIBRARIES)
                endif()
                get_target_property(interface_links ${target} INTERFACE_LINK_LIBRARIES)
                foreach(link IN LISTS links interface_links)
                    string(REGEX REPLACE "^\\$<LINK_ONLY:(.*)>$" "\\1" link "${link}")
                    if(link MATCHES "^[A-Za-z0-9_]+$" AND TARGET ${link})
                        movara_links_to(${link} ${wanted} linked)
                        if(linked)
                            set(result TRUE)
                            break()
                        endif()
                    endif()
                endforeach()
            endif()
        endif()
        set_property(GLOBAL PROPERTY movara_links_to_${target} ${result})
    endif()
    get_property(result GLOBAL PROPERTY movara_links_to_${target})
    set(${out} ${result} PARENT_SCOPE)
endfunction()

# Collects the targets defined in ${dir} and the folders below it.
function(movara_targets_below dir out)
    get_property(targets DIRECTORY ${dir} PROPERTY BUILDSYSTEM_TARGETS)
    get_property(subdirs DIRECTORY ${dir} PROPERTY SUBDIRECTORIES)
    foreach(subdir IN LISTS subdirs)
        movara_targets_below(${subdir} below)
        list(APPEND targets ${below})
    endforeach()
    set(${out} ${targets} PARENT_SCOPE)
endfunction()

# Lets every compiled target that links ${wanted} (but not ${wanted} itself, which the header is made from) use
# the precompiled header of ${owner}.
function(movara_share_precompiled_header owner wanted)
    movara_targets_below(${PROJECT_SOURCE_DIR} targets)
    foreach(target IN LISTS targets)
        get_target_property(type ${target} TYPE)
        if(target STREQUAL owner OR target STREQUAL wanted
           OR NOT type MATCHES "^(STATIC_LIBRARY|SHARED_LIBRARY|MODULE_LIBRARY|OBJECT_LIBRARY|EXECUTABLE)$")
            continue()
        endif()
        # A target that hides its symbols (the App) compiles with other options than the header was made with.
        get_target_property(own ${target} PRECOMPILE_HEADERS)
        get_target_property(reused ${target} PRECOMPILE_HEADERS_REUSE_FROM)
        get_target_property(visibility ${target} CXX_VISIBILITY_PRESET)
        if(own OR reused OR visibility)
            continue()
        endif()
        movara_links_to(${target} ${wanted} linked)
        if(linked)
            target_precompile_headers(${target} REUSE_FROM ${owner})
        endif()
    endforeach()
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

# Links TARGET with the functions named in ORDER_FILE first (recorded by tools/start-up-order/record.py), where
# MOVARA_START_UP_ORDER is on. The pages of a binary are mapped many KiB at a time as they are first touched:
# functions that every start runs, spread over all of its code, make most of it resident; listed first, they share
# few pages. GNU ld cannot order sections by a list; lld 16 can, and keeps the packed relative relocations that
# glibc checks for. Names the code no longer has are skipped. The prefixes keep the static initialisers together
# and the compiler's cold code apart, as GNU ld does. Answers in ${OUT} whether the order is used.
function(movara_start_up_order target order_file out)
    if(NOT MOVARA_START_UP_ORDER)
        set(${out} FALSE PARENT_SCOPE)
        return()
    endif()
    find_program(MOVARA_LLD_16 ld.lld PATHS /usr/lib/llvm-16/bin NO_DEFAULT_PATH REQUIRED)
    get_filename_component(lld_folder ${MOVARA_LLD_16} DIRECTORY)
    target_link_options(${target} PRIVATE -B${lld_folder}/ -fuse-ld=lld -Wl,-z,keep-text-section-prefix
        -Wl,--symbol-ordering-file=${order_file} -Wl,--no-warn-symbol-ordering)
    set_property(TARGET ${target} APPEND PROPERTY LINK_DEPENDS ${order_file})
    set(${out} TRUE PARENT_SCOPE)
endfunction()
