file(REMOVE_RECURSE "${STAGE}")
function(run)
    execute_process(COMMAND ${ARGN} RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
    if(NOT rc EQUAL 0)
        message(FATAL_ERROR "failed: ${ARGN}\n${out}\n${err}")
    endif()
endfunction()
run(${CMAKE_COMMAND} --install "${BUILD_DIR}" --prefix "${STAGE}/prefix")
# Component look-up: only the Qt modules a component needs, and a missing component named.
run(${CMAKE_COMMAND} -S "${COMPONENTS_SOURCE}" -B "${STAGE}/components" -G "${GENERATOR}"
    "-DCMAKE_PREFIX_PATH=${STAGE}/prefix")
# The list goes over as commas: a semicolon would split the argument.
# The suite's own compiler; a sanitized suite needs a sanitized program to link.
run(${CMAKE_COMMAND} -S "${SOURCE}" -B "${STAGE}/build" -G "${GENERATOR}"
    "-DCMAKE_PREFIX_PATH=${STAGE}/prefix" -DCMAKE_BUILD_TYPE=Release "-DCOMPONENTS=${COMPONENTS}"
    "-DCMAKE_CXX_COMPILER=${CXX_COMPILER}" "-DCMAKE_EXE_LINKER_FLAGS=${SANITIZE_FLAGS}")
# Builds the program (each header alone is compiled by the suite's own build).
run(${CMAKE_COMMAND} --build "${STAGE}/build" -j 2)
set(ENV{LD_LIBRARY_PATH} "${STAGE}/prefix/lib:$ENV{LD_LIBRARY_PATH}")
run("${STAGE}/build/consumer")
message(STATUS "consumer built and ran against the staged install")
