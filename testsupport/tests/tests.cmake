# The harness's own tests and its runs over the suite's libraries.

vorlin_add_test(tst_pixelchecks SOURCES tests/tst_pixelchecks.cpp LIBS Vorlin::TestSupport TIMEOUT 60)

if(TARGET VorlinTestSupportStyles AND TARGET VorlinTestSupportRibbon AND TARGET VorlinTestSupportChart
        AND TARGET VorlinTestSupportGrid)
    vorlin_add_test(tst_stylegallery SOURCES tests/tst_stylegallery.cpp tests/stylegallery_tables.h
        LIBS Vorlin::TestSupportStyles Vorlin::TestSupportRibbon Vorlin::TestSupportChart Vorlin::TestSupportGrid
        TIMEOUT 600)
    # The whole program is every configuration at once: CTest runs one short entry
    # per style, theme and accent and device pixel ratio instead, in parallel.
    set_tests_properties(tst_stylegallery PROPERTIES DISABLED ON)
    set(_accents Blue DarkRed Green Lime Magenta Orange Pink Purple Red Teal)
    set(_gallery_configs Common)
    foreach(theme White Gray Dark)
        foreach(accent IN LISTS _accents)
            list(APPEND _gallery_configs Office2013-${theme}-${accent})
        endforeach()
    endforeach()
    foreach(theme Colorful White DarkGray Black)
        foreach(accent IN LISTS _accents)
            list(APPEND _gallery_configs Office2016-${theme}-${accent})
        endforeach()
    endforeach()
    list(APPEND _gallery_configs
        Photoshop-LightGray Photoshop-Gray Photoshop-DarkGray Photoshop-Black
        VisualStudio2019-Blue VisualStudio2019-Dark VisualStudio2019-Light
        WindowsUI-Light WindowsUI-Dark Microsoft365-Light Microsoft365-Dark
        FluentColorized-Light FluentColorized-Dark FluentColorized-Blue FluentColorized-LightBlue
        FluentColorized-Red)
    # The program checks that these entries name every style it ships, so a new one is not left out.
    list(JOIN _gallery_configs "," _gallery_list)
    target_compile_definitions(tst_stylegallery PRIVATE VORLIN_GALLERY_CONFIGS="${_gallery_list}")
    add_test(NAME tst_stylegallery_configs COMMAND tst_stylegallery configs)
    set_tests_properties(tst_stylegallery_configs PROPERTIES TIMEOUT 60
        ENVIRONMENT "QT_QPA_PLATFORM=offscreen;QT_LOGGING_RULES=qt.qpa.*=false;${VORLIN_SANITIZER_ENV}")
    foreach(config IN LISTS _gallery_configs)
        foreach(dpr 1 2)
            set(name tst_stylegallery_${config}_dpr${dpr})
            add_test(NAME ${name} COMMAND tst_stylegallery gallery)
            set(env "QT_QPA_PLATFORM=offscreen" "QT_LOGGING_RULES=qt.qpa.*=false" "QT_SCALE_FACTOR=${dpr}"
                "VORLIN_GALLERY_FILTER=^${config}$" ${VORLIN_SANITIZER_ENV})
            set_tests_properties(${name} PROPERTIES TIMEOUT 300 ENVIRONMENT "${env}" LABELS gallery)
        endforeach()
    endforeach()
endif()

if(TARGET VorlinTestSupportBase AND TARGET VorlinTestSupportRibbon AND TARGET VorlinTestSupportChart)
    vorlin_add_test(tst_handover SOURCES tests/tst_handover.cpp
        LIBS Vorlin::TestSupportBase Vorlin::TestSupportRibbon Vorlin::TestSupportChart TIMEOUT 600)
    vorlin_add_test(tst_hostilenumbers SOURCES tests/tst_hostilenumbers.cpp
        LIBS Vorlin::TestSupportRibbon Vorlin::TestSupportChart TIMEOUT 600)
endif()
