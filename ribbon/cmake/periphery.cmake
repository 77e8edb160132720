# Galleries, slider pane, status bar, progress, search box and title area: one test program per area.
if(VORLIN_BUILD_TESTS)
    foreach(area ribbongallery ribbonsliderpane ribbonstatusbar ribbonprogress ribbonsearch ribbontitlebar)
        if(EXISTS "${CMAKE_CURRENT_SOURCE_DIR}/tests/tst_${area}.cpp")
            vorlin_add_test(tst_${area} SOURCES tests/tst_${area}.cpp LIBS Vorlin::Ribbon)
        endif()
    endforeach()
endif()
