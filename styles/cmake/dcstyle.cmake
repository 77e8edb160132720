# Design-driven styles: tests.
if(VORLIN_BUILD_TESTS)
    foreach(area states resource describe style instances metrics)
        vorlin_add_test(tst_dcstyle_${area} SOURCES tests/tst_dcstyle_${area}.cpp LIBS Vorlin::Style)
    endforeach()
    # The icon tests reach the engine behind a QIcon.
    vorlin_add_test(tst_dcstyle_icons SOURCES tests/tst_dcstyle_icons.cpp LIBS Vorlin::Style Qt6::GuiPrivate)
endif()
