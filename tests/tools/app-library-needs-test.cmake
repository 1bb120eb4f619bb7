# The App library loads without Qt Multimedia, which comes with the media module beside it: linked into the
# App, Qt Multimedia and a dozen sound and codec libraries would load, and be relocated, with every start.
# cmake -DREADELF=... -DAPP=libApp.so -DMEDIA=movara_media.so -P app-library-needs-test.cmake
function(needed_of library out)
    execute_process(COMMAND ${READELF} --dynamic ${library} OUTPUT_VARIABLE dynamic RESULT_VARIABLE failed)
    if(failed)
        message(FATAL_ERROR "cannot read the dynamic section of ${library}")
    endif()
    string(REGEX MATCHALL "\\(NEEDED\\)[^\n]*\\[[^]\n]+\\]" entries "${dynamic}")
    set(${out} "${entries}" PARENT_SCOPE)
endfunction()

needed_of(${APP} app)
needed_of(${MEDIA} media)
if(NOT app MATCHES "libQt6Quick")
    message(FATAL_ERROR "the dynamic section of ${APP} was not read: ${app}")
endif()
if(app MATCHES "libQt6Multimedia")
    message(FATAL_ERROR "${APP} needs Qt Multimedia at its load: ${app}")
endif()
if(NOT media MATCHES "libQt6Multimedia")
    message(FATAL_ERROR "the media module ${MEDIA} does not use Qt Multimedia: ${media}")
endif()
