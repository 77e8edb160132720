# Window title bar and frame, the off-screen widget host, acrylic material and
# the stand-in layer for the desktop's window APIs.
if(VORLIN_BUILD_TESTS)
    vorlin_add_test(tst_titlebar SOURCES tests/tst_titlebar.cpp LIBS Vorlin::Base TIMEOUT 120)
    vorlin_add_test(tst_titlebar_native SOURCES tests/tst_titlebar_native.cpp LIBS Vorlin::Base TIMEOUT 120)
    vorlin_add_test(tst_windowshelpers SOURCES tests/tst_windowshelpers.cpp LIBS Vorlin::Base TIMEOUT 60)
    vorlin_add_test(tst_backstagewidget SOURCES tests/tst_backstagewidget.cpp LIBS Vorlin::Base TIMEOUT 60)
    vorlin_add_test(tst_materialwidget SOURCES tests/tst_materialwidget.cpp LIBS Vorlin::Base TIMEOUT 60)
endif()
