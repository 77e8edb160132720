# Ribbon core: the logo resource, the translations, the tests and the benchmark.

find_package(Qt6 REQUIRED COMPONENTS LinguistTools)

# The logo under res/ is drawn by a small program of ours, built on request:
#   cmake --build <build> --target vorlin_ribbon_images   (commit the PNG afterwards)
add_executable(vorlin_ribbon_imagegen EXCLUDE_FROM_ALL "${CMAKE_CURRENT_SOURCE_DIR}/tools/imagegen/main.cpp")
target_link_libraries(vorlin_ribbon_imagegen PRIVATE Qt6::Gui)
vorlin_build_tool(vorlin_ribbon_imagegen)
add_custom_target(vorlin_ribbon_images
    COMMAND ${CMAKE_COMMAND} -E env QT_QPA_PLATFORM=offscreen $<TARGET_FILE:vorlin_ribbon_imagegen>
            "${CMAKE_CURRENT_SOURCE_DIR}/res"
    DEPENDS vorlin_ribbon_imagegen
    COMMENT "Drawing the ribbon library's bitmap resources"
    VERBATIM)
set_target_properties(vorlin_ribbon_images PROPERTIES EXCLUDE_FROM_ALL ON)

# Translations: compiled to .qm at build time and served from :/translations/ribbon/<locale>.qm.
# The .ts files are kept by hand (RibbonBar::tr_compatible is not a call lupdate knows); tst_ribbonbar
# reads every looked-up text from src/ and fails for one that a language lacks.
file(GLOB _vln_ribbon_ts CONFIGURE_DEPENDS "${CMAKE_CURRENT_SOURCE_DIR}/translations/ribbon/*.ts")
set_source_files_properties(${_vln_ribbon_ts} PROPERTIES OUTPUT_LOCATION "${CMAKE_CURRENT_BINARY_DIR}/translations")
qt_add_lrelease(VorlinRibbon8 TS_FILES ${_vln_ribbon_ts} QM_FILES_OUTPUT_VARIABLE _vln_ribbon_qm)
qt_add_resources(VorlinRibbon8 vln_ribbon_translations
    PREFIX "/translations/ribbon"
    BASE "${CMAKE_CURRENT_BINARY_DIR}/translations"
    FILES ${_vln_ribbon_qm})

if(VORLIN_BUILD_TESTS)
    foreach(area ribboncontrols ribbongroup ribbonbar ribbonkeytips ribbontooltips)
        if(EXISTS "${CMAKE_CURRENT_SOURCE_DIR}/tests/tst_${area}.cpp")
            vorlin_add_test(tst_${area} SOURCES tests/tst_${area}.cpp tests/ribbontestutil.h
                LIBS Vorlin::Ribbon TIMEOUT 120)
        endif()
    endforeach()
endif()

if(EXISTS "${CMAKE_CURRENT_SOURCE_DIR}/benchmarks/bench_ribbon.cpp")
    vorlin_add_benchmark(bench_ribbon SOURCES benchmarks/bench_ribbon.cpp LIBS Vorlin::Ribbon Qt6::Widgets)
endif()
