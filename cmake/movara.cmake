# Project-wide warnings, kept strict so that new code stays clean.
function(movara_warnings target)
    target_compile_options(${target} PRIVATE -Wall -Wextra -Wpedantic -Wno-missing-field-initializers)
endfunction()

# Sources of a folder, found again on every build so that adding a file needs no CMake change.
function(movara_glob out)
    file(GLOB_RECURSE found CONFIGURE_DEPENDS ${ARGN})
    set(${out} ${found} PARENT_SCOPE)
endfunction()
