# Style engine core: tests of the common style, its configuration and the DPI helpers.
if(VORLIN_BUILD_TESTS)
    vorlin_add_test(tst_style SOURCES tests/tst_style.cpp LIBS Vorlin::Base)
    vorlin_add_test(tst_style_config SOURCES tests/tst_style_config.cpp LIBS Vorlin::Base)
    vorlin_add_test(tst_style_options SOURCES tests/tst_style_options.cpp LIBS Vorlin::Base)
    vorlin_add_test(tst_style_helper SOURCES tests/tst_style_helper.cpp LIBS Vorlin::Base)
    vorlin_add_test(tst_style_titlebar SOURCES tests/tst_style_titlebar.cpp LIBS Vorlin::Base)
    vorlin_add_test(tst_dpi SOURCES tests/tst_dpi.cpp LIBS Vorlin::Base)
    # Qt's own scaling in force: design values pass unchanged, native conversions use Qt's factor.
    vorlin_add_test(tst_dpi_qtscaling SOURCES tests/tst_dpi_qtscaling.cpp LIBS Vorlin::Base ENV QT_SCALE_FACTOR=2)
endif()
