# Design-driven styles: tests.
if(VORLIN_BUILD_TESTS)
    foreach(area states resource describe style instances metrics)
        vorlin_add_test(tst_dcstyle_${area} SOURCES tests/tst_dcstyle_${area}.cpp LIBS Vorlin::Style)
    endforeach()
endif()
