# Common widgets: one test program per widget.
if(VORLIN_BUILD_TESTS)
    foreach(widget scrollwidgetbar customlayout abstractscrollarea toggleswitch tooltip abstracttabbar popupmenu colorbuttons)
        if(EXISTS "${CMAKE_CURRENT_SOURCE_DIR}/tests/tst_${widget}.cpp")
            # Touch tests build their event points through Qt's private interface.
            vorlin_add_test(tst_${widget} SOURCES tests/tst_${widget}.cpp LIBS Vorlin::Base Qt6::GuiPrivate TIMEOUT 60)
        endif()
    endforeach()
endif()
