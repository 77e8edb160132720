# Built-in designs of the design-driven styles.  The XML twins under res/ are
# written by tools/designgen/designgen.py (target vorlin_style_designs, run on
# request, commit the result); the build re-encodes them as Fast Infoset with
# our own writer and compiles those into the library as :/res/<Design>/<Name>.designq.

add_executable(vorlin_design2fi "${CMAKE_CURRENT_SOURCE_DIR}/tools/design2fi/main.cpp")
target_link_libraries(vorlin_design2fi PRIVATE Qt6::Core Vorlin::FastInfoset)
vorlin_build_tool(vorlin_design2fi)

set(_vln_designs WindowsUI/WindowsUIStyle Microsoft365/Microsoft365Style)
set(_vln_design_outputs)
foreach(design IN LISTS _vln_designs)
    set(_in "${CMAKE_CURRENT_SOURCE_DIR}/res/${design}.design")
    set(_out "${CMAKE_CURRENT_BINARY_DIR}/designs/${design}.designq")
    get_filename_component(_out_dir "${_out}" DIRECTORY)
    add_custom_command(OUTPUT "${_out}"
        COMMAND ${CMAKE_COMMAND} -E make_directory "${_out_dir}"
        COMMAND $<TARGET_FILE:vorlin_design2fi> "${_in}" "${_out}"
        DEPENDS "${_in}" vorlin_design2fi
        COMMENT "Encoding ${design}.design as Fast Infoset"
        VERBATIM)
    list(APPEND _vln_design_outputs "${_out}")
endforeach()
qt_add_resources(VorlinStyle4 vln_designs
    PREFIX "/res"
    BASE "${CMAKE_CURRENT_BINARY_DIR}/designs"
    FILES ${_vln_design_outputs})

find_package(Python3 COMPONENTS Interpreter QUIET)
if(Python3_Interpreter_FOUND)
    add_custom_target(vorlin_style_designs
        COMMAND Python3::Interpreter "${CMAKE_CURRENT_SOURCE_DIR}/tools/designgen/designgen.py"
                "${CMAKE_CURRENT_SOURCE_DIR}/res"
        COMMENT "Writing the built-in design documents"
        VERBATIM)
    set_target_properties(vorlin_style_designs PROPERTIES EXCLUDE_FROM_ALL ON)
endif()

if(VORLIN_BUILD_TESTS)
    vorlin_add_test(tst_designs SOURCES tests/tst_designs.cpp LIBS Vorlin::Style Vorlin::FastInfoset)
    if(Python3_Interpreter_FOUND)
        target_compile_definitions(tst_designs PRIVATE VORLIN_PYTHON="${Python3_EXECUTABLE}")
    endif()
    vorlin_add_test(tst_designribbon SOURCES tests/tst_designribbon.cpp LIBS Vorlin::Style Vorlin::Ribbon)
endif()
