# Tests of the painted styles that derive from the common style directly.
if(VORLIN_BUILD_TESTS)
    vorlin_add_test(tst_photoshopstyle SOURCES tests/tst_photoshopstyle.cpp LIBS Vorlin::Style Vorlin::Base)
    vorlin_add_test(tst_visualstudiostyle SOURCES tests/tst_visualstudiostyle.cpp LIBS Vorlin::Style Vorlin::Base)
endif()
