# Default drawing of the common style: resources, the image generator and tests.

# The bitmaps under res/ are drawn by a small program of ours. It is built only
# on request:  cmake --build <build> --target vorlin_images
# regenerates the PNG files in the source tree (commit them afterwards).
add_executable(vorlin_imagegen EXCLUDE_FROM_ALL "${CMAKE_CURRENT_SOURCE_DIR}/tools/imagegen/main.cpp")
target_link_libraries(vorlin_imagegen PRIVATE Qt6::Gui)
vorlin_build_tool(vorlin_imagegen)
add_custom_target(vorlin_images
    COMMAND ${CMAKE_COMMAND} -E env QT_QPA_PLATFORM=offscreen $<TARGET_FILE:vorlin_imagegen>
            "${CMAKE_CURRENT_SOURCE_DIR}/res"
    DEPENDS vorlin_imagegen
    COMMENT "Drawing the base library's bitmap resources"
    VERBATIM)
set_target_properties(vorlin_images PROPERTIES EXCLUDE_FROM_ALL ON)

if(VORLIN_BUILD_TESTS)
    vorlin_add_test(tst_drawing SOURCES tests/tst_drawing.cpp tests/tst_drawing_util.h LIBS Vorlin::Base)
    vorlin_add_test(tst_stylepixmaps SOURCES tests/tst_stylepixmaps.cpp tests/tst_drawing_util.h LIBS Vorlin::Base)
    vorlin_add_test(tst_styleanimations SOURCES tests/tst_styleanimations.cpp tests/tst_drawing_util.h
        LIBS Vorlin::Base)
endif()
