# Common widgets: one test program per widget.
if(VORLIN_BUILD_TESTS)
    foreach(widget scrollwidgetbar)
        if(EXISTS "${CMAKE_CURRENT_SOURCE_DIR}/tests/tst_${widget}.cpp")
            vorlin_add_test(tst_${widget} SOURCES tests/tst_${widget}.cpp LIBS Vorlin::Base)
        endif()
    endforeach()
endif()
