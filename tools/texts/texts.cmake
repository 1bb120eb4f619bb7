# The text tree generator: one JSON data file per locale in, the typed C++ text tree out.
# Debian's own Python, where there is one: a version-manager shim would start several times slower.
if(NOT Python3_EXECUTABLE AND EXISTS /usr/bin/python3)
    set(Python3_EXECUTABLE /usr/bin/python3 CACHE FILEPATH "Python for the build-time generators")
endif()
find_package(Python3 3.9 REQUIRED COMPONENTS Interpreter)
set(MOVARA_TEXTS_GENERATOR ${CMAKE_CURRENT_LIST_DIR}/generate-texts.py)

# Generates the tree of the data files in DATA_DIR into OUT_DIR as <PREFIX>*.generated.{h,cpp} in NAMESPACE, adds
# the generated sources to TARGET and makes it wait for them. The generator rewrites only files whose content
# changed, so an edited text recompiles the texts but not the group types.
function(movara_generate_texts target)
    cmake_parse_arguments(GEN "" "DATA_DIR;OUT_DIR;NAMESPACE;PREFIX" "" ${ARGN})
    set(shards 4)
    set(sources ${GEN_OUT_DIR}/${GEN_PREFIX}.generated.h ${GEN_OUT_DIR}/${GEN_PREFIX}-catalog.generated.cpp)
    foreach(i RANGE 1 ${shards})
        list(APPEND sources ${GEN_OUT_DIR}/${GEN_PREFIX}-shard${i}.generated.h ${GEN_OUT_DIR}/${GEN_PREFIX}-shard${i}.generated.cpp)
    endforeach()
    set(stamp ${GEN_OUT_DIR}/${GEN_PREFIX}.stamp)
    file(GLOB data CONFIGURE_DEPENDS ${GEN_DATA_DIR}/*.json)
    add_custom_command(OUTPUT ${stamp}
        BYPRODUCTS ${sources}
        COMMAND Python3::Interpreter ${MOVARA_TEXTS_GENERATOR} --data-dir ${GEN_DATA_DIR} --out-dir ${GEN_OUT_DIR}
                --namespace ${GEN_NAMESPACE} --prefix ${GEN_PREFIX} --shards ${shards}
        COMMAND ${CMAKE_COMMAND} -E touch ${stamp}
        DEPENDS ${data} ${MOVARA_TEXTS_GENERATOR}
        COMMENT "Generating the text tree ${GEN_PREFIX}"
        VERBATIM)
    # A target of its own, so that the moc step of TARGET can wait for the generated headers.
    add_custom_target(${target}_texts DEPENDS ${stamp})
    set_source_files_properties(${sources} PROPERTIES GENERATED TRUE)
    target_sources(${target} PRIVATE ${sources})
    add_dependencies(${target} ${target}_texts)
endfunction()
