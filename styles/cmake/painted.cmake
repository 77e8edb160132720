# Tests of the painted styles that derive from the common style directly.
if(VORLIN_BUILD_TESTS)
    vorlin_add_test(tst_photoshopstyle SOURCES tests/tst_photoshopstyle.cpp LIBS Vorlin::Style Vorlin::Base)
    vorlin_add_test(tst_visualstudiostyle SOURCES tests/tst_visualstudiostyle.cpp tests/tst_doubled_picture.h LIBS Vorlin::Style Vorlin::Base)
endif()

# Every painted style, theme and accent drawn with the standard widgets and a ribbon window. The
# ribbon library is linked by this test only; the style library itself knows the ribbon by class names.
if(VORLIN_BUILD_TESTS AND TARGET VorlinRibbon8)
    vorlin_add_test(tst_paintedlooks SOURCES tests/tst_paintedlooks.cpp LIBS Vorlin::Style Vorlin::Base Vorlin::Ribbon)
endif()

if(VORLIN_BUILD_TESTS AND TARGET VorlinRibbon8)
    vorlin_add_test(tst_styleswitch SOURCES tests/tst_styleswitch.cpp LIBS Vorlin::Style Vorlin::Base Vorlin::Ribbon)
endif()
