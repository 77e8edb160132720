# Design document engine: tests.

if(VORLIN_BUILD_TESTS)
    foreach(area values theme objects shapes reader layout painter animation text)
        vorlin_add_test(tst_design_${area} SOURCES tests/tst_design_${area}.cpp LIBS Vorlin::Style)
    endforeach()
endif()
