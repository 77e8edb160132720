# Icon fonts: the Fluent fonts are compiled in as they are; the fallback font
# "micon_nb" and all symbol tables are generated at build time.

set(_vln_fonts_gen "${CMAKE_CURRENT_BINARY_DIR}/fonts")
set(_vln_fonts_tool "${CMAKE_CURRENT_SOURCE_DIR}/tools/make_icon_fonts.py")
set(_vln_fonts_glyphs "${CMAKE_CURRENT_SOURCE_DIR}/tools/micon_glyphs.py")
set(_vln_fonts_symbols "${CMAKE_CURRENT_SOURCE_DIR}/tools/micon-symbols.txt")

# The generator needs fontTools, which Debian installs for its own python3.
if(NOT VORLIN_FONTTOOLS_PYTHON)
    foreach(candidate /usr/bin/python3 python3)
        find_program(_vln_python_candidate NAMES ${candidate} NO_CACHE)
        if(_vln_python_candidate)
            execute_process(COMMAND "${_vln_python_candidate}" -c "import fontTools"
                RESULT_VARIABLE _vln_python_result OUTPUT_QUIET ERROR_QUIET)
            if(_vln_python_result EQUAL 0)
                set(VORLIN_FONTTOOLS_PYTHON "${_vln_python_candidate}" CACHE FILEPATH "python3 with fontTools")
                break()
            endif()
        endif()
        unset(_vln_python_candidate)
    endforeach()
endif()
if(NOT VORLIN_FONTTOOLS_PYTHON)
    message(FATAL_ERROR "Vorlin: the icon fonts need python3 with fontTools (Debian: python3-fonttools)")
endif()

set(_vln_fluent_inputs)
foreach(kind Resizable Filled Regular)
    foreach(ext ttf json)
        set(file "${VORLIN_FLUENT_FONTS_DIR}/FluentSystemIcons-${kind}.${ext}")
        if(NOT EXISTS "${file}")
            message(FATAL_ERROR "Vorlin: ${file} is missing; run scripts/setup")
        endif()
        list(APPEND _vln_fluent_inputs "${file}")
    endforeach()
endforeach()

set(_vln_fonts_outputs
    "${_vln_fonts_gen}/micon.ttf"
    "${_vln_fonts_gen}/segoe-mdl2-test.ttf"
    "${_vln_fonts_gen}/vln_segoe_symbols.inc"
    "${_vln_fonts_gen}/vln_segoe_names.inc"
    "${_vln_fonts_gen}/vln_fluent_symbols.inc"
    "${_vln_fonts_gen}/vln_icon_fonts.qrc")
add_custom_command(OUTPUT ${_vln_fonts_outputs}
    COMMAND "${VORLIN_FONTTOOLS_PYTHON}" "${_vln_fonts_tool}"
        --fluent "${VORLIN_FLUENT_FONTS_DIR}" --symbols "${_vln_fonts_symbols}" --out "${_vln_fonts_gen}"
    DEPENDS "${_vln_fonts_tool}" "${_vln_fonts_glyphs}" "${_vln_fonts_symbols}" ${_vln_fluent_inputs}
    COMMENT "Generating icon fonts and symbol tables"
    VERBATIM)

# The fonts are some 26 MB: compiling them as a C++ array takes a minute, so they
# go in as a big resource. rcc writes a placeholder array, the compiler builds
# that small file, and rcc then puts the data into the object file itself. The
# .qrc is generated, so this is done by hand rather than with
# qt_add_big_resources, which reads the .qrc when CMake runs.
set(_vln_fonts_rcc_tmp "${_vln_fonts_gen}/qrc_vln_icon_fontstmp.cpp")
set(_vln_fonts_rcc_obj "${_vln_fonts_gen}/qrc_vln_icon_fonts.o")
set(_vln_rcc_options)
if(NOT QT_FEATURE_zstd)
    list(APPEND _vln_rcc_options --no-zstd)
endif()
add_custom_command(OUTPUT "${_vln_fonts_rcc_tmp}"
    COMMAND Qt6::rcc ${_vln_rcc_options} --name vln_icon_fonts --pass 1 --output "${_vln_fonts_rcc_tmp}"
        "${_vln_fonts_gen}/vln_icon_fonts.qrc"
    DEPENDS ${_vln_fonts_outputs}
    COMMENT "Compiling the icon fonts into resources (placeholder)"
    VERBATIM)
set_source_files_properties("${_vln_fonts_rcc_tmp}" PROPERTIES SKIP_AUTOGEN ON GENERATED ON)
add_library(vln_icon_fonts_placeholder OBJECT "${_vln_fonts_rcc_tmp}")
target_compile_definitions(vln_icon_fonts_placeholder PRIVATE
    "$<TARGET_PROPERTY:Qt6::Core,INTERFACE_COMPILE_DEFINITIONS>")
target_include_directories(vln_icon_fonts_placeholder PRIVATE
    "$<TARGET_PROPERTY:Qt6::Core,INTERFACE_INCLUDE_DIRECTORIES>")
set_target_properties(vln_icon_fonts_placeholder PROPERTIES AUTOMOC OFF AUTOUIC OFF AUTORCC OFF)
add_custom_command(OUTPUT "${_vln_fonts_rcc_obj}"
    COMMAND Qt6::rcc ${_vln_rcc_options} --name vln_icon_fonts --pass 2
        --temp "$<TARGET_OBJECTS:vln_icon_fonts_placeholder>" --output "${_vln_fonts_rcc_obj}"
        "${_vln_fonts_gen}/vln_icon_fonts.qrc"
    DEPENDS vln_icon_fonts_placeholder "$<TARGET_OBJECTS:vln_icon_fonts_placeholder>" ${_vln_fonts_outputs}
    COMMENT "Compiling the icon fonts into resources"
    VERBATIM)
set_source_files_properties("${_vln_fonts_rcc_obj}" PROPERTIES EXTERNAL_OBJECT ON GENERATED ON)
set_source_files_properties(
    "${_vln_fonts_gen}/vln_segoe_symbols.inc" "${_vln_fonts_gen}/vln_segoe_names.inc"
    "${_vln_fonts_gen}/vln_fluent_symbols.inc" "${_vln_fonts_gen}/vln_icon_fonts.qrc"
    PROPERTIES HEADER_FILE_ONLY ON GENERATED ON SKIP_AUTOGEN ON)
target_sources(VorlinBase4 PRIVATE
    "${_vln_fonts_rcc_obj}"
    "${_vln_fonts_gen}/vln_segoe_symbols.inc"
    "${_vln_fonts_gen}/vln_segoe_names.inc"
    "${_vln_fonts_gen}/vln_fluent_symbols.inc")
target_include_directories(VorlinBase4 PRIVATE "${_vln_fonts_gen}")
set(VORLIN_SEGOE_TEST_FONT "${_vln_fonts_gen}/segoe-mdl2-test.ttf")

if(VORLIN_BUILD_TESTS)
    vorlin_add_test(tst_fonts SOURCES tests/tst_fonts.cpp LIBS Vorlin::Base TIMEOUT 60)
    # The system-font branch needs a font named "Segoe MDL2 Assets" before the first use, so it runs alone.
    vorlin_add_test(tst_fonts_system SOURCES tests/tst_fonts_system.cpp LIBS Vorlin::Base TIMEOUT 60)
    target_compile_definitions(tst_fonts_system PRIVATE VORLIN_SEGOE_TEST_FONT="${VORLIN_SEGOE_TEST_FONT}")
endif()
