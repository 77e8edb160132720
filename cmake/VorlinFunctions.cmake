# Shared functions: a library, a test and a sample are each a few lines.

include(CMakeParseArguments)

set(VORLIN_INCLUDE_STAGE "${CMAKE_BINARY_DIR}/include")

# Public headers are reached as <Module/Class.h> in the build tree and in an
# install alike: the build tree gets one forwarding header per public header.
function(_vorlin_stage_headers module)
    foreach(header IN LISTS ARGN)
        set_property(GLOBAL APPEND PROPERTY VORLIN_PUBLIC_HEADERS "${module}|${header}")
        get_filename_component(name "${header}" NAME)
        set(out "${VORLIN_INCLUDE_STAGE}/${module}/${name}")
        set(text "#include \"${header}\"\n")
        if(EXISTS "${out}")
            file(READ "${out}" old)
            if(old STREQUAL text)
                continue()
            endif()
        endif()
        file(WRITE "${out}" "${text}")
    endforeach()
endfunction()

# Sources whose file-local helpers share a name with another source of their
# library: they compile alone, outside the unity batches. Paths from the top folder.
set(VORLIN_UNITY_ALONE
    chart/src/cartesian/ChartAxisConstantLine.cpp
    chart/src/cartesian/ChartAxisItem.cpp
    chart/src/polar/ChartPolarAxisItems.cpp
    ribbon/src/customize/RibbonQuickAccessBarCustomizePage.cpp
    styles/src/dcstyle/DCStyleInstances.cpp)

# vorlin_add_library(Base OUTPUT VorlinBase4 VERSION 4.0.0 MODULE VorlinBase
#                    QT Core Gui Widgets [QT_PRIVATE GuiPrivate] [LINKS Vorlin::Base ...]
#                    [SOURCES extra ...])
# Sources: every .cpp/.h under src/ (private headers end in _p.h and are not
# installed) plus res/*.qrc.
function(vorlin_add_library name)
    cmake_parse_arguments(A "" "OUTPUT;VERSION;MODULE" "QT;QT_PRIVATE;LINKS;SOURCES" ${ARGN})
    string(TOUPPER "${name}" upper)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS
        "${CMAKE_CURRENT_SOURCE_DIR}/src/*.cpp"
        "${CMAKE_CURRENT_SOURCE_DIR}/src/*.h"
        "${CMAKE_CURRENT_SOURCE_DIR}/res/*.qrc")
    file(GLOB_RECURSE public_headers CONFIGURE_DEPENDS "${CMAKE_CURRENT_SOURCE_DIR}/src/*.h")
    list(FILTER public_headers EXCLUDE REGEX "_p\\.h$")
    if(NOT sources AND NOT A_SOURCES)
        message(STATUS "Vorlin: ${name} has no sources yet; skipped")
        return()
    endif()

    string(REGEX MATCH "^[0-9]+" soversion "${A_VERSION}")
    add_library(${A_OUTPUT} SHARED ${sources} ${A_SOURCES})
    add_library(Vorlin::${name} ALIAS ${A_OUTPUT})
    set_target_properties(${A_OUTPUT} PROPERTIES
        EXPORT_NAME ${name}
        VERSION ${A_VERSION}
        SOVERSION ${soversion}
        AUTOMOC ON AUTORCC ON AUTOUIC ON
        # moc's output for every library class is the same without the compiler's
        # predefined macros, and without them moc walks far fewer of the Qt headers.
        AUTOMOC_COMPILER_PREDEFINES OFF
        CXX_VISIBILITY_PRESET hidden
        VISIBILITY_INLINES_HIDDEN ON
        VORLIN_MODULE ${A_MODULE}
        UNITY_BUILD ${VORLIN_UNITY}
        UNITY_BUILD_BATCH_SIZE ${VORLIN_UNITY_BATCH})
    target_compile_definitions(${A_OUTPUT} PRIVATE
        VORLIN_BUILD_${upper}
        VORLIN_${upper}_VERSION_STR="${A_VERSION}"
        QT_NO_CAST_TO_ASCII)
    target_include_directories(${A_OUTPUT}
        PUBLIC
            "$<BUILD_INTERFACE:${VORLIN_INCLUDE_STAGE}>"
            "$<INSTALL_INTERFACE:include>"
        PRIVATE
            "${CMAKE_CURRENT_SOURCE_DIR}/src")
    # Tests reach private headers (test seams) through this build-tree-only path.
    target_include_directories(${A_OUTPUT} INTERFACE "$<BUILD_INTERFACE:${CMAKE_CURRENT_SOURCE_DIR}/src>")

    set(qt_libs)
    foreach(module IN LISTS A_QT)
        list(APPEND qt_libs Qt6::${module})
    endforeach()
    set(qt_private)
    foreach(module IN LISTS A_QT_PRIVATE)
        list(APPEND qt_private Qt6::${module})
    endforeach()
    target_link_libraries(${A_OUTPUT} PUBLIC Vorlin::Global ${qt_libs} ${A_LINKS} PRIVATE ${qt_private})
    vorlin_compile_options(${A_OUTPUT})
    vorlin_precompile(${A_OUTPUT} ${A_QT})
    foreach(alone IN LISTS VORLIN_UNITY_ALONE)
        if(EXISTS "${PROJECT_SOURCE_DIR}/${alone}")
            set_source_files_properties("${PROJECT_SOURCE_DIR}/${alone}" PROPERTIES SKIP_UNITY_BUILD_INCLUSION ON)
        endif()
    endforeach()
    vorlin_fuzz_coverage(${A_OUTPUT})

    _vorlin_stage_headers(${A_MODULE} ${public_headers})
    install(TARGETS ${A_OUTPUT} EXPORT VorlinTargets
        LIBRARY DESTINATION lib
        RUNTIME DESTINATION bin
        ARCHIVE DESTINATION lib)
    install(FILES ${public_headers} DESTINATION include/${A_MODULE})
    set_property(GLOBAL APPEND PROPERTY VORLIN_COMPONENTS ${name})
    set_property(GLOBAL APPEND PROPERTY VORLIN_LIBRARY_DIRS "${name}|${CMAKE_CURRENT_SOURCE_DIR}")
endfunction()

# Fuzzer instrumentation by the tiers of cmake/fuzz/coverage.cmake (checking build only).
# The flag itself stays on every library source, as their precompiled headers were made with
# it; an allowlist that matches nothing turns its instrumentation off, and the sources of a
# tier get an allowlist that matches everything. Unity batches are then made per tier, so a
# batch never mixes tiers: every batch's compile options are its tier's.
include("${CMAKE_CURRENT_LIST_DIR}/fuzz/coverage.cmake")
set(VORLIN_FUZZ_COVERAGE_NONE "${CMAKE_CURRENT_LIST_DIR}/fuzz/coverage_none.txt")
set(VORLIN_FUZZ_COVERAGE_ALL "${CMAKE_CURRENT_LIST_DIR}/fuzz/coverage_all.txt")
function(vorlin_fuzz_coverage target)
    if(NOT VORLIN_FUZZ)
        return()
    endif()
    target_compile_options(${target} PRIVATE "-fsanitize-coverage-allowlist=${VORLIN_FUZZ_COVERAGE_NONE}")
    set(tier_loaders_options "-fsanitize-coverage-allowlist=${VORLIN_FUZZ_COVERAGE_ALL}")
    set(tier_reached_options "-fsanitize-coverage-allowlist=${VORLIN_FUZZ_COVERAGE_ALL}" -fno-sanitize-coverage=trace-cmp)
    get_target_property(unity ${target} UNITY_BUILD)
    get_target_property(sources ${target} SOURCES)
    get_target_property(source_dir ${target} SOURCE_DIR)
    set(tier_loaders)
    set(tier_reached)
    set(tier_other)
    foreach(source IN LISTS sources)
        if(NOT source MATCHES "\\.cpp$")
            continue()
        endif()
        get_filename_component(path "${source}" ABSOLUTE BASE_DIR "${source_dir}")
        file(RELATIVE_PATH relative "${PROJECT_SOURCE_DIR}" "${path}")
        if(relative IN_LIST VORLIN_FUZZ_UNITY_ALONE)
            set_source_files_properties("${path}" PROPERTIES SKIP_UNITY_BUILD_INCLUSION ON)
        endif()
        get_source_file_property(alone "${path}" SKIP_UNITY_BUILD_INCLUSION)
        set(tier other)
        if(relative IN_LIST VORLIN_FUZZ_LOADERS)
            set(tier loaders)
        elseif(relative IN_LIST VORLIN_FUZZ_REACHED)
            set(tier reached)
        endif()
        if(unity AND NOT alone)
            list(APPEND tier_${tier} "${path}")
        elseif(NOT tier STREQUAL "other")
            set_property(SOURCE "${path}" APPEND PROPERTY COMPILE_OPTIONS ${tier_${tier}_options})
        endif()
    endforeach()
    if(NOT unity)
        return()
    endif()
    set_target_properties(${target} PROPERTIES UNITY_BUILD_MODE GROUP)
    get_target_property(batch ${target} UNITY_BUILD_BATCH_SIZE)
    if(NOT batch)
        set(batch 8)
    endif()
    set(unity_dir "${CMAKE_CURRENT_BINARY_DIR}/CMakeFiles/${target}.dir/Unity")
    foreach(tier loaders reached other)
        set(n 0)
        set(k 0)
        foreach(path IN LISTS tier_${tier})
            set_source_files_properties("${path}" PROPERTIES UNITY_GROUP ${tier}${k})
            math(EXPR n "${n} + 1")
            if(n EQUAL 1 AND NOT tier STREQUAL "other")
                set_source_files_properties("${unity_dir}/unity_${tier}${k}_cxx.cxx" PROPERTIES
                    COMPILE_OPTIONS "${tier_${tier}_options}")
            endif()
            if(n EQUAL batch)
                set(n 0)
                math(EXPR k "${k} + 1")
            endif()
        endforeach()
    endforeach()
endfunction()

function(vorlin_compile_options target)
    target_compile_options(${target} PRIVATE -Wall -Wextra)
endfunction()

# Precompiled Qt headers: the umbrella header of each Qt module the target uses.
# Libraries that use the same modules share one, made once by a holder target
# compiled the way the libraries are (the definitions and visibility that change
# what the Qt headers declare); their own definitions only add to it.
function(vorlin_precompile target)
    if(NOT VORLIN_PCH)
        return()
    endif()
    set(headers)
    set(modules)
    foreach(module IN LISTS ARGN)
        if(module MATCHES "^(Core|Gui|Widgets|Xml|Sql|PrintSupport|Concurrent|Test)$")
            list(APPEND headers "<Qt${module}/Qt${module}>")
            list(APPEND modules ${module})
        endif()
    endforeach()
    if(NOT headers)
        return()
    endif()
    list(JOIN modules "_" key)
    set(holder vorlin_library_pch_${key})
    if(NOT TARGET ${holder})
        file(CONFIGURE OUTPUT "${PROJECT_BINARY_DIR}/${holder}.cpp" CONTENT "// precompiled header holder\n")
        add_library(${holder} STATIC "${PROJECT_BINARY_DIR}/${holder}.cpp")
        # Nothing in it for moc: without autogen the holder is one compile, the header.
        set_target_properties(${holder} PROPERTIES CXX_VISIBILITY_PRESET hidden VISIBILITY_INLINES_HIDDEN ON
            AUTOMOC OFF AUTOUIC OFF AUTORCC OFF)
        target_compile_definitions(${holder} PRIVATE QT_NO_CAST_TO_ASCII)
        foreach(module IN LISTS modules)
            target_link_libraries(${holder} PRIVATE Qt6::${module})
        endforeach()
        vorlin_compile_options(${holder})
        target_precompile_headers(${holder} PRIVATE ${headers})
    endif()
    target_precompile_headers(${target} REUSE_FROM ${holder})
endfunction()

# Qt Test without the folder-specific definitions it adds (QT_TESTCASE_SOURCEDIR
# and QT_TESTCASE_BUILDDIR differ per folder and would make each folder need a
# precompiled header of its own; the tests find their data through
# VORLIN_TEST_DATA, not QFINDTESTDATA).
if(NOT TARGET vorlin_qt_test)
    add_library(vorlin_qt_test INTERFACE)
    target_link_libraries(vorlin_qt_test INTERFACE "$<LINK_ONLY:Qt6::Test>" Qt6::Core)
    target_include_directories(vorlin_qt_test INTERFACE "$<TARGET_PROPERTY:Qt6::Test,INTERFACE_INCLUDE_DIRECTORIES>")
    target_compile_definitions(vorlin_qt_test INTERFACE QT_TESTLIB_LIB)
endif()

# moc for test code reads the suite's own headers only. Following a test's
# includes through the Qt umbrella headers took it about a second per program
# and changed nothing in its output: test classes declare slots, not
# properties of Qt types that moc would have to include for them.
set(VORLIN_TEST_MOC "${CMAKE_BINARY_DIR}/cmake/vorlin_test_moc")
get_target_property(_vorlin_moc Qt6::moc LOCATION)
set(_vorlin_test_moc_text "#!/bin/sh
# Generated by cmake/VorlinFunctions.cmake: moc without include folders outside the suite.
n=$#
while [ $n -gt 0 ]; do
    a=$1; shift; n=$((n - 1))
    case $a in
        \"-I${PROJECT_SOURCE_DIR}\"*|\"-I${PROJECT_BINARY_DIR}\"*) set -- \"$@\" \"$a\" ;;
        -I*) ;;
        *) set -- \"$@\" \"$a\" ;;
    esac
done
exec \"${_vorlin_moc}\" \"$@\"
")
# Written only when it changes: a newer moc makes every program's moc run again.
set(_old "")
if(EXISTS "${VORLIN_TEST_MOC}")
    file(READ "${VORLIN_TEST_MOC}" _old)
endif()
if(NOT _old STREQUAL _vorlin_test_moc_text)
    file(WRITE "${VORLIN_TEST_MOC}" "${_vorlin_test_moc_text}")
    file(CHMOD "${VORLIN_TEST_MOC}" PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE
        WORLD_READ WORLD_EXECUTE)
endif()

# Test and fuzz programs' own code: under the sanitizers it compiles without
# optimisation (most of their time is the libraries' code, which keeps it); the
# shared precompiled header is made the same way, as its users must match it.
# moc reads them without the compiler's predefined macros and without Qt's
# headers (above): none of their classes depends on them, and walking the Qt
# headers cost seconds per program.
function(_vorlin_test_code target)
    set_target_properties(${target} PROPERTIES AUTOMOC_COMPILER_PREDEFINES OFF
        AUTOMOC_EXECUTABLE "${VORLIN_TEST_MOC}")
    if(VORLIN_SANITIZE)
        target_compile_options(${target} PRIVATE -O0 ${VORLIN_SANITIZE_O0_OPTIONS})
    endif()
    if(VORLIN_FUZZ)
        # The fuzzers' guidance comes from the libraries' code; test code needs no coverage counters.
        target_compile_options(${target} PRIVATE -fno-sanitize=fuzzer-no-link)
    endif()
endfunction()

# Sample programs and their demo framework under the sanitizers: CI only runs them
# (the launch test), and no fuzz program links them, so they compile like test code,
# without optimisation or fuzzer counters and still fully instrumented, from the
# tests' precompiled header. The ordinary build compiles them without one, which
# proves their includes.
function(_vorlin_sample_code target)
    if(NOT VORLIN_SANITIZE)
        return()
    endif()
    target_compile_options(${target} PRIVATE -O0 ${VORLIN_SANITIZE_O0_OPTIONS})
    if(VORLIN_FUZZ)
        target_compile_options(${target} PRIVATE -fno-sanitize=fuzzer-no-link)
    endif()
    _vorlin_sample_pch(${target})
endfunction()

# Sample code under the sanitizers takes the tests' precompiled header, with Qt Test's
# definition, as the header was made with it.
function(_vorlin_sample_pch target)
    if(NOT VORLIN_SANITIZE OR NOT TARGET vorlin_test_pch)
        return()
    endif()
    # As for the tests' moc: the compiler's predefined macros change nothing in its output here.
    set_target_properties(${target} PROPERTIES AUTOMOC_COMPILER_PREDEFINES OFF)
    target_link_libraries(${target} PRIVATE vorlin_qt_test)
    _vorlin_test_pch(${target})
endfunction()

# Programs the build runs to make its own inputs (pictures, encoded designs) are not code
# under test: under the sanitizers they compile without instrumentation or fuzzer counters.
# One that links a library of the suite, which is instrumented, still links the sanitizers'
# runtime that the library calls into.
function(vorlin_build_tool target)
    vorlin_compile_options(${target})
    # They declare no meta-objects: without autogen each is its own sources' compiles only.
    set_target_properties(${target} PROPERTIES AUTOMOC OFF AUTOUIC OFF AUTORCC OFF)
    if(NOT VORLIN_SANITIZE)
        return()
    endif()
    set(kinds COMPILE_OPTIONS)
    get_target_property(libraries ${target} LINK_LIBRARIES)
    list(FILTER libraries INCLUDE REGEX "^Vorlin")
    if(NOT libraries)
        list(APPEND kinds LINK_OPTIONS)
    endif()
    foreach(kind IN LISTS kinds)
        get_target_property(options ${target} ${kind})
        if(options)
            list(FILTER options EXCLUDE REGEX "^-f(no-)?sanitize")
            set_property(TARGET ${target} PROPERTY ${kind} ${options})
        endif()
    endforeach()
endfunction()

# Every test program of the suite reuses one precompiled header, made once here.
if(VORLIN_PCH AND VORLIN_BUILD_TESTS AND NOT TARGET vorlin_test_pch)
    file(CONFIGURE OUTPUT "${PROJECT_BINARY_DIR}/vorlin_test_pch.cpp" CONTENT "// precompiled header holder\n")
    add_library(vorlin_test_pch STATIC "${PROJECT_BINARY_DIR}/vorlin_test_pch.cpp")
    set_target_properties(vorlin_test_pch PROPERTIES POSITION_INDEPENDENT_CODE OFF AUTOMOC OFF AUTOUIC OFF AUTORCC OFF)
    target_link_libraries(vorlin_test_pch PUBLIC Qt6::Core Qt6::Gui Qt6::Widgets vorlin_qt_test Vorlin::Global)
    target_compile_options(vorlin_test_pch PRIVATE -Wall -Wextra)
    _vorlin_test_code(vorlin_test_pch)
    target_precompile_headers(vorlin_test_pch PRIVATE
        <QtCore/QtCore> <QtGui/QtGui> <QtWidgets/QtWidgets> <QtTest/QtTest>)
endif()

function(_vorlin_test_pch target)
    if(TARGET vorlin_test_pch)
        target_precompile_headers(${target} REUSE_FROM vorlin_test_pch)
    endif()
endfunction()

# A test's moc output goes into the sources that include it; what AUTOMOC still
# compiles on its own comes from headers only. When no header among the sources
# (or beside a source, where AUTOMOC looks) declares a meta-object, that file is
# empty and compiles faster without the precompiled header than with it.
function(_vorlin_test_moc_pch target)
    set(headers)
    foreach(source IN LISTS ARGN)
        get_filename_component(path "${source}" ABSOLUTE)
        if(path MATCHES "\\.(h|hh|hpp|hxx)$")
            list(APPEND headers "${path}")
        elseif(path MATCHES "^(.*)\\.(cpp|cc|cxx)$")
            foreach(suffix .h _p.h .hpp)
                if(EXISTS "${CMAKE_MATCH_1}${suffix}")
                    list(APPEND headers "${CMAKE_MATCH_1}${suffix}")
                endif()
            endforeach()
        endif()
    endforeach()
    foreach(header IN LISTS headers)
        file(STRINGS "${header}" declares REGEX "Q_(OBJECT|GADGET|NAMESPACE)")
        if(declares)
            return()
        endif()
    endforeach()
    set_source_files_properties("${CMAKE_CURRENT_BINARY_DIR}/${target}_autogen/mocs_compilation.cpp"
        PROPERTIES SKIP_PRECOMPILE_HEADERS ON)
endfunction()

# Long test programs CTest runs as several processes at once (name=parts); the
# PARTS argument of vorlin_add_test does the same. Being the long ones, their
# parts start first in a build that has no timings yet, so no long part is left
# running alone at the end.
set(VORLIN_TEST_PARTS tst_paintedlooks=4 tst_designs=3 tst_chartdata=2 tst_charthostile=3 tst_samplegallery=2
    tst_chartpolar=4)
set(_vorlin_cmake_dir "${CMAKE_CURRENT_LIST_DIR}")
if(VORLIN_BUILD_TESTS)
    find_package(Python3 REQUIRED COMPONENTS Interpreter)
endif()

# What the longer entries cost, in CPU seconds of the sanitized build (each part of a program run in
# parts; name=seconds). CTest starts the highest COST first in a build that has no timings yet: the
# longest start first and the short ones fill the end, so no long entry is left running alone there.
set(VORLIN_TEST_COSTS
    tst_dockinggallery=54 tst_gridrowsgallery_dpr2=99 tst_chartpainter=58 tst_gridlayout=28 tst_gridlayout_dpr2=37
    tst_chartpolar=35 tst_gridpanelsgallery_dpr2=42 tst_dockinggallery_dpr2=33 tst_samplegallery=49
    tst_gridrowsgallery=32 tst_gridpanelsgallery=35 tst_designs=39
    tst_navigationgallery=30 tst_paintedlooks=26 tst_samplegallery_dpr2=26 tst_chartdata=21
    tst_gridcards=21 tst_navigationgallery_dpr2=17 tst_ribboneditorsample_dpr2=25
    tst_fastinfosetinterop=14 tst_grideditorsgallery_dpr2=11 tst_chartfunnel=12 tst_chartpyramid=10
    tst_grideditorsgallery=10 tst_charthostile=17 tst_handover=11 tst_gridoperations=8 tst_chartcartesian=7 tst_fastinfosetroundtrip=7
    tst_chartpie=6 tst_demoribbonwindow=6 tst_designribbon=11 tst_fastinfosetreader=12 tst_ribbonchildwindowsample=11
    tst_ribboncontrolssample=13 install_consumer=6 tst_hostilenumbers=9 tst_dockingstate=5 tst_gridheaders_dpr2=10
    tst_styleswitch=13 tst_ribbongalleriessample=10)

# The entry's COST from the table above in <out>, or empty.
function(_vorlin_test_cost name out)
    set(cost "")
    foreach(entry IN LISTS VORLIN_TEST_COSTS)
        if(entry MATCHES "^${name}=([0-9]+)$")
            set(cost ${CMAKE_MATCH_1})
        endif()
    endforeach()
    set(${out} "${cost}" PARENT_SCOPE)
endfunction()

# Run at the end of each folder that adds tests: the table's COST for every entry added there.
function(_vorlin_apply_test_costs)
    foreach(entry IN LISTS VORLIN_TEST_COSTS)
        if(entry MATCHES "^([^=]+)=([0-9]+)$")
            set(test ${CMAKE_MATCH_1})
            set(cost ${CMAKE_MATCH_2})
            if(TEST ${test})
                set_tests_properties(${test} PROPERTIES COST ${cost})
            endif()
        endif()
    endforeach()
endfunction()

function(_vorlin_defer_test_costs)
    get_property(deferred DIRECTORY PROPERTY VORLIN_TEST_COSTS_DEFERRED)
    if(NOT deferred)
        set_property(DIRECTORY PROPERTY VORLIN_TEST_COSTS_DEFERRED ON)
        cmake_language(DEFER CALL _vorlin_apply_test_costs)
    endif()
endfunction()

# Long entries not in the table start before every entry in it.
function(vorlin_test_starts_early)
    foreach(test IN LISTS ARGN)
        if(TEST ${test})
            set_tests_properties(${test} PROPERTIES COST 500)
        endif()
    endforeach()
endfunction()

# CTest entries <name>_<k>of<parts>, each running its share of the program's
# functions and data rows; the list is taken from the program after each build.
# PROGRAM names the program when it is not the target <name> (a second run of it
# with other settings); LIST_ENV holds VAR=value pairs of that run which choose
# its rows, set while the program lists them.
function(_vorlin_test_parts name parts properties)
    cmake_parse_arguments(A "" "PROGRAM" "LIST_ENV" ${ARGN})
    if(NOT A_PROGRAM)
        set(A_PROGRAM ${name})
    endif()
    _vorlin_test_cost(${name} cost)
    if(cost)
        string(REGEX REPLACE "COST [0-9]+" "COST ${cost}" properties "${properties}")
    endif()
    set(dir "${CMAKE_CURRENT_BINARY_DIR}")
    set(old "")
    if(EXISTS "${dir}/${name}_parts_properties.txt")
        file(READ "${dir}/${name}_parts_properties.txt" old)
    endif()
    if(NOT old STREQUAL properties)
        file(WRITE "${dir}/${name}_parts_properties.txt" "${properties}")
    endif()
    set(list_file "${dir}/${name}_parts.cmake")
    file(WRITE "${dir}/${name}_parts_include.cmake"
        "if(EXISTS [=[${list_file}]=])\n    include([=[${list_file}]=])\nelse()\n"
        "    add_test([=[${name}_NOT_BUILT]=] [=[${name}_NOT_BUILT]=])\nendif()\n")
    set_property(DIRECTORY APPEND PROPERTY TEST_INCLUDE_FILES "${dir}/${name}_parts_include.cmake")
    add_custom_command(OUTPUT "${list_file}"
        COMMAND "${Python3_EXECUTABLE}" "${_vorlin_cmake_dir}/test_parts.py" "$<TARGET_FILE:${A_PROGRAM}>" ${name}
            ${parts} "${list_file}" "${dir}/${name}_parts_properties.txt" ${A_LIST_ENV}
        DEPENDS ${A_PROGRAM} "${_vorlin_cmake_dir}/test_parts.py" "${dir}/${name}_parts_properties.txt"
        COMMENT "Sharing out the test rows of ${name}" VERBATIM)
    add_custom_target(${name}_parts ALL DEPENDS "${list_file}")
endfunction()

# vorlin_add_test(tst_name SOURCES tests/tst_name.cpp [more] LIBS Vorlin::Base [Qt6::Xml]
#                 [ENV VAR=value ...] [TIMEOUT seconds] [NO_PCH] [PARTS n]
#                 [DPR2 [DPR2_GALLERY] [DPR2_ARGS function ...] [DPR2_TIMEOUT seconds]])
# The test runs headless under CTest, from its own build folder. DPR2 runs it once
# more as tst_name_dpr2 at pixel ratio 2 (only the named functions with DPR2_ARGS);
# DPR2_GALLERY limits that run to the gallery configurations kept at ratio 2.
function(vorlin_add_test name)
    cmake_parse_arguments(A "NO_PCH;DPR2;DPR2_GALLERY" "TIMEOUT;PARTS;DPR2_TIMEOUT" "SOURCES;LIBS;ENV;DPR2_ARGS" ${ARGN})
    add_executable(${name} ${A_SOURCES})
    set_target_properties(${name} PROPERTIES AUTOMOC ON AUTORCC ON AUTOUIC ON
        RUNTIME_OUTPUT_DIRECTORY "${CMAKE_BINARY_DIR}/tests")
    target_link_libraries(${name} PRIVATE Qt6::Core Qt6::Gui Qt6::Widgets vorlin_qt_test Vorlin::Global ${A_LIBS})
    target_compile_definitions(${name} PRIVATE
        VORLIN_TEST_DATA="${CMAKE_CURRENT_SOURCE_DIR}/tests/data"
        VORLIN_SOURCE_DIR="${PROJECT_SOURCE_DIR}")
    vorlin_compile_options(${name})
    _vorlin_test_code(${name})
    if(NOT A_NO_PCH)
        _vorlin_test_pch(${name})
        _vorlin_test_moc_pch(${name} ${A_SOURCES})
    endif()
    if(NOT A_TIMEOUT)
        set(A_TIMEOUT 300)
    endif()
    if(VORLIN_SANITIZE)
        # Sanitized code runs two to three times slower; the limits are for hangs, not for speed.
        math(EXPR A_TIMEOUT "${A_TIMEOUT} * 3")
    endif()
    set(env QT_QPA_PLATFORM=offscreen "QT_LOGGING_RULES=qt.qpa.*=false" ${A_ENV} ${VORLIN_SANITIZER_ENV})
    if(NOT A_PARTS)
        foreach(entry IN LISTS VORLIN_TEST_PARTS)
            if(entry MATCHES "^${name}=([0-9]+)$")
                set(A_PARTS ${CMAKE_MATCH_1})
            endif()
        endforeach()
    endif()
    if(A_PARTS GREATER 1)
        _vorlin_test_parts(${name} ${A_PARTS} "TIMEOUT ${A_TIMEOUT} COST 1000 ENVIRONMENT [=[${env}]=]")
        return()
    endif()
    add_test(NAME ${name} COMMAND ${name})
    set_tests_properties(${name} PROPERTIES TIMEOUT ${A_TIMEOUT} ENVIRONMENT "${env}")
    _vorlin_defer_test_costs()
    if(A_DPR2)
        set(dpr2_env ${env} ${VORLIN_DPR2_ENV})
        if(A_DPR2_GALLERY)
            list(APPEND dpr2_env "VORLIN_GALLERY_FILTER=${VORLIN_GALLERY_DPR2_FILTER}")
        endif()
        set(dpr2_timeout ${A_TIMEOUT})
        if(A_DPR2_TIMEOUT)
            set(dpr2_timeout ${A_DPR2_TIMEOUT})
            if(VORLIN_SANITIZE)
                math(EXPR dpr2_timeout "${dpr2_timeout} * 3")
            endif()
        endif()
        add_test(NAME ${name}_dpr2 COMMAND ${name} ${A_DPR2_ARGS})
        set_tests_properties(${name}_dpr2 PROPERTIES TIMEOUT ${dpr2_timeout} ENVIRONMENT "${dpr2_env}")
    endif()
endfunction()

# vorlin_add_benchmark(bench_name SOURCES ... LIBS ...): built, never run by CTest.
function(vorlin_add_benchmark name)
    cmake_parse_arguments(A "" "" "SOURCES;LIBS" ${ARGN})
    add_executable(${name} ${A_SOURCES})
    set_target_properties(${name} PROPERTIES AUTOMOC ON AUTORCC ON
        RUNTIME_OUTPUT_DIRECTORY "${CMAKE_BINARY_DIR}/benchmarks")
    target_link_libraries(${name} PRIVATE Qt6::Core Qt6::Gui Qt6::Test Vorlin::Global ${A_LIBS})
    vorlin_compile_options(${name})
    if(NOT VORLIN_BUILD_BENCHMARKS)
        set_target_properties(${name} PROPERTIES EXCLUDE_FROM_ALL ON)
    endif()
endfunction()

# vorlin_add_sample(TitleBarWidgetSample LIBS Vorlin::Base [SHARED AboutDialog ...] [QT PrintSupport])
# Sources: every .cpp/.h/.qrc/.ui in samples/<Name>/; SHARED names the demo
# framework pieces of samples/shared/ built into it.
function(vorlin_add_sample name)
    cmake_parse_arguments(A "" "" "LIBS;SHARED;QT" ${ARGN})
    file(GLOB sources CONFIGURE_DEPENDS
        "${CMAKE_CURRENT_SOURCE_DIR}/*.cpp" "${CMAKE_CURRENT_SOURCE_DIR}/*.h"
        "${CMAKE_CURRENT_SOURCE_DIR}/*.qrc" "${CMAKE_CURRENT_SOURCE_DIR}/*.ui")
    set(shared_dir "${PROJECT_SOURCE_DIR}/samples/shared")
    foreach(piece IN LISTS A_SHARED)
        file(GLOB piece_sources "${shared_dir}/${piece}.*" "${shared_dir}/${piece}/*")
        list(APPEND sources ${piece_sources})
    endforeach()
    set(qt_libs)
    foreach(module IN LISTS A_QT)
        list(APPEND qt_libs Qt6::${module})
    endforeach()
    # The sample's code as objects for its test and the gallery (samples/CMakeLists.txt).
    set(objects)
    if((VORLIN_BUILD_TESTS OR VORLIN_SANITIZE) AND COMMAND vorlin_sample_objects)
        vorlin_sample_objects(${name} LIBS ${qt_libs} ${A_LIBS})
        if(TARGET sampleobjects_${name})
            set(objects sampleobjects_${name})
        endif()
    endif()
    if(objects AND VORLIN_SANITIZE)
        # Under the sanitizers the program, which CI only starts, is its main.cpp and those objects.
        set(own)
        foreach(source IN LISTS sources)
            get_filename_component(source_dir "${source}" DIRECTORY)
            if(NOT source_dir STREQUAL CMAKE_CURRENT_SOURCE_DIR OR source MATCHES "/main\\.cpp$")
                list(APPEND own "${source}")
            endif()
        endforeach()
        set(sources ${own})
    else()
        set(objects)
    endif()
    add_executable(${name} ${sources})
    set_target_properties(${name} PROPERTIES AUTOMOC ON AUTORCC ON AUTOUIC ON
        RUNTIME_OUTPUT_DIRECTORY "${CMAKE_BINARY_DIR}/bin"
        AUTOUIC_SEARCH_PATHS "${shared_dir}")
    target_include_directories(${name} PRIVATE "${shared_dir}" "${CMAKE_CURRENT_SOURCE_DIR}")
    target_link_libraries(${name} PRIVATE Qt6::Core Qt6::Gui Qt6::Widgets ${qt_libs} ${A_LIBS})
    if(objects)
        # The objects bring the forms, resources and pictures; main.cpp names the renamed window class.
        target_link_libraries(${name} PRIVATE ${objects})
        target_include_directories(${name} PRIVATE "$<TARGET_PROPERTY:${objects},BINARY_DIR>/${objects}_autogen/include")
        target_compile_definitions(${name} PRIVATE "MainWindow=${name}_MainWindow")
        add_dependencies(${name} ${objects})
        set_target_properties(${name} PROPERTIES VORLIN_SAMPLE_OBJECTS ${objects})
    endif()
    vorlin_compile_options(${name})
    _vorlin_sample_code(${name})
    if(objects)
        # Its moc file is empty when main.cpp is all the program has of its own.
        _vorlin_test_moc_pch(${name} ${sources})
    endif()
    set_property(GLOBAL APPEND PROPERTY VORLIN_PROGRAMS ${name})
endfunction()

# Fuzz programs: every <library>/fuzz/fuzz_<name>.cpp of a library folder is one,
# linked with its library and the Fast Infoset codec (state files come in XML
# text and in Fast Infoset). With VORLIN_FUZZ (clang) it is a libFuzzer
# program; otherwise it replays the inputs it is given. Its seeds are the test
# fixtures named in <library>/fuzz/fuzz_<name>.seeds (one path or glob per line,
# relative to the source tree); <library>/fuzz/corpus/<name>/ holds minimized
# reproducers of fixed faults. CTest replays both once; scripts/fuzz fuzzes.
function(vorlin_add_fuzzers)
    get_property(entries GLOBAL PROPERTY VORLIN_LIBRARY_DIRS)
    set(support_dir "${PROJECT_SOURCE_DIR}/cmake/fuzz")
    set(manifest "")
    # The part every fuzz program shares compiles once.
    if(entries AND NOT TARGET vorlin_fuzz_support)
        add_library(vorlin_fuzz_support OBJECT "${support_dir}/VorlinFuzzSupport.cpp" "${support_dir}/VorlinFuzz.h")
        target_include_directories(vorlin_fuzz_support PUBLIC "${support_dir}")
        set_target_properties(vorlin_fuzz_support PROPERTIES AUTOMOC OFF AUTOUIC OFF)
        target_link_libraries(vorlin_fuzz_support PRIVATE Qt6::Core Qt6::Gui Qt6::Widgets vorlin_qt_test Vorlin::Global)
        vorlin_compile_options(vorlin_fuzz_support)
        _vorlin_test_code(vorlin_fuzz_support)
        _vorlin_test_pch(vorlin_fuzz_support)
        if(VORLIN_FUZZ)
            target_compile_definitions(vorlin_fuzz_support PRIVATE VORLIN_LIBFUZZER)
        endif()
    endif()
    foreach(entry IN LISTS entries)
        string(REPLACE "|" ";" entry "${entry}")
        list(GET entry 0 library)
        list(GET entry 1 dir)
        set(libraries Vorlin::${library} Vorlin::XmlStream)
        if(TARGET Vorlin::FastInfoset)
            list(APPEND libraries Vorlin::FastInfoset)
        endif()
        file(GLOB sources CONFIGURE_DEPENDS "${dir}/fuzz/fuzz_*.cpp")
        foreach(source IN LISTS sources)
            get_filename_component(name "${source}" NAME_WE)
            add_executable(${name} "${source}")
            # No fuzz program declares a meta-object: without autogen each is one compile.
            set_target_properties(${name} PROPERTIES AUTOMOC OFF AUTOUIC OFF AUTORCC OFF
                RUNTIME_OUTPUT_DIRECTORY "${CMAKE_BINARY_DIR}/fuzz")
            target_link_libraries(${name} PRIVATE vorlin_fuzz_support Qt6::Core Qt6::Gui Qt6::Widgets Qt6::Xml
                vorlin_qt_test Vorlin::Global ${libraries})
            target_compile_definitions(${name} PRIVATE VORLIN_SOURCE_DIR="${PROJECT_SOURCE_DIR}")
            vorlin_compile_options(${name})
            _vorlin_test_code(${name})
            _vorlin_test_pch(${name})
            if(VORLIN_FUZZ)
                target_compile_definitions(${name} PRIVATE VORLIN_LIBFUZZER)
                target_link_options(${name} PRIVATE -fsanitize=fuzzer)
            endif()

            set(seeds)
            get_filename_component(seed_list "${source}" NAME_WE)
            set(seed_list "${dir}/fuzz/${seed_list}.seeds")
            if(EXISTS "${seed_list}")
                set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS "${seed_list}")
                file(STRINGS "${seed_list}" patterns REGEX "^[^#]")
                foreach(pattern IN LISTS patterns)
                    file(GLOB found "${PROJECT_SOURCE_DIR}/${pattern}")
                    if(NOT found)
                        message(FATAL_ERROR "${seed_list}: nothing matches ${pattern}")
                    endif()
                    list(APPEND seeds ${found})
                endforeach()
            endif()
            set(corpus "${dir}/fuzz/corpus/${name}")
            file(GLOB reproducers "${corpus}/*")
            string(APPEND manifest "${name}\t$<TARGET_FILE:${name}>\t${corpus}\t${seeds}\n")

            if(VORLIN_BUILD_TESTS AND (seeds OR reproducers))
                add_test(NAME ${name} COMMAND ${name} ${reproducers} ${seeds})
                set_tests_properties(${name} PROPERTIES TIMEOUT 300 LABELS fuzz
                    ENVIRONMENT "QT_QPA_PLATFORM=offscreen;QT_LOGGING_RULES=qt.qpa.*=false")
                if(VORLIN_SANITIZER_ENV)
                    set_property(TEST ${name} APPEND PROPERTY ENVIRONMENT ${VORLIN_SANITIZER_ENV})
                endif()
            endif()
        endforeach()
    endforeach()
    # scripts/fuzz reads the programs, their corpora and seeds from here.
    file(GENERATE OUTPUT "${CMAKE_BINARY_DIR}/fuzz/targets.txt" CONTENT "${manifest}")
endfunction()

# Every style, theme and accent the suite ships, as the galleries name them
# ("Office2016-Black-Teal"); the style gallery checks that it names them all.
set(_accents Blue DarkRed Green Lime Magenta Orange Pink Purple Red Teal)
set(_office_themes Office2013-White Office2013-Gray Office2013-Dark
    Office2016-Colorful Office2016-White Office2016-DarkGray Office2016-Black)
set(_plain_styles
    Photoshop-LightGray Photoshop-Gray Photoshop-DarkGray Photoshop-Black
    VisualStudio2019-Blue VisualStudio2019-Dark VisualStudio2019-Light
    WindowsUI-Light WindowsUI-Dark Microsoft365-Light Microsoft365-Dark
    FluentColorized-Light FluentColorized-Dark FluentColorized-Blue FluentColorized-LightBlue
    FluentColorized-Red)
set(VORLIN_GALLERY_CONFIGS Common)
foreach(theme IN LISTS _office_themes)
    foreach(accent IN LISTS _accents)
        list(APPEND VORLIN_GALLERY_CONFIGS ${theme}-${accent})
    endforeach()
endforeach()
list(APPEND VORLIN_GALLERY_CONFIGS ${_plain_styles})

# Pictures at device pixel ratio 2 cost two to three times those at 1, and the
# sanitizers triple that again. The sanitized build (CI) draws them for a
# subset: every style and theme, the Office accents taking turns over the
# themes so that each accent is drawn at ratio 2 in one theme; every
# configuration keeps ratio 1. The ordinary build, or -DVORLIN_GALLERY_FULL=ON,
# draws all of them at both ratios.
if(NOT DEFINED VORLIN_GALLERY_FULL)
    if(VORLIN_SANITIZE)
        set(_full OFF)
    else()
        set(_full ON)
    endif()
    set(VORLIN_GALLERY_FULL ${_full} CACHE BOOL "Gallery pictures at ratio 2 for every accent, not one per theme")
endif()
if(VORLIN_GALLERY_FULL)
    set(VORLIN_GALLERY_DPR2_CONFIGS ${VORLIN_GALLERY_CONFIGS})
else()
    set(VORLIN_GALLERY_DPR2_CONFIGS Common)
    list(LENGTH _office_themes _themes)
    set(_a 0)
    foreach(accent IN LISTS _accents)
        math(EXPR _t "${_a} % ${_themes}")
        list(GET _office_themes ${_t} theme)
        list(APPEND VORLIN_GALLERY_DPR2_CONFIGS ${theme}-${accent})
        math(EXPR _a "${_a} + 1")
    endforeach()
    list(APPEND VORLIN_GALLERY_DPR2_CONFIGS ${_plain_styles})
endif()
# The same set as a VORLIN_GALLERY_FILTER value for galleries that draw every style in one run.
list(JOIN VORLIN_GALLERY_DPR2_CONFIGS "|" _alternatives)
set(VORLIN_GALLERY_DPR2_FILTER "^(${_alternatives})$")
