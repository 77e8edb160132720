# Window title bar and frame, the off-screen widget host, acrylic material and
# the stand-in layer for the desktop's window APIs.
if(VORLIN_BUILD_TESTS)
    vorlin_add_test(tst_titlebar SOURCES tests/tst_titlebar.cpp LIBS Vorlin::Base TIMEOUT 120)
    vorlin_add_test(tst_titlebar_native SOURCES tests/tst_titlebar_native.cpp LIBS Vorlin::Base TIMEOUT 120)
endif()
