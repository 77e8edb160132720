# How each style draws the window title bar of a plain window.
if(VORLIN_BUILD_TESTS)
    vorlin_add_test(tst_titlebarstyles SOURCES tests/tst_titlebarstyles.cpp LIBS Vorlin::Style Vorlin::Base)
endif()
