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
    # The program checks that these entries name every style it ships, so a new one is not left out.
    list(JOIN VORLIN_GALLERY_CONFIGS "," _gallery_list)
    target_compile_definitions(tst_stylegallery PRIVATE VORLIN_GALLERY_CONFIGS="${_gallery_list}")
    add_test(NAME tst_stylegallery_configs COMMAND tst_stylegallery configs)
    set_tests_properties(tst_stylegallery_configs PROPERTIES TIMEOUT 60
        ENVIRONMENT "QT_QPA_PLATFORM=offscreen;QT_LOGGING_RULES=qt.qpa.*=false;${VORLIN_SANITIZER_ENV}")
    foreach(config IN LISTS VORLIN_GALLERY_CONFIGS)
        set(ratios 1)
        if(config IN_LIST VORLIN_GALLERY_DPR2_CONFIGS)
            list(APPEND ratios 2)
        endif()
        foreach(dpr IN LISTS ratios)
            set(name tst_stylegallery_${config}_dpr${dpr})
            add_test(NAME ${name} COMMAND tst_stylegallery gallery)
            set(env "QT_QPA_PLATFORM=offscreen" "QT_LOGGING_RULES=qt.qpa.*=false" "QT_SCALE_FACTOR=${dpr}"
                "VORLIN_GALLERY_FILTER=^${config}$" ${VORLIN_SANITIZER_ENV})
            if(dpr EQUAL 2)
                list(APPEND env ${VORLIN_DPR2_ENV})
            endif()
            set_tests_properties(${name} PROPERTIES TIMEOUT 300 ENVIRONMENT "${env}" LABELS gallery)
        endforeach()
    endforeach()
endif()

if(TARGET VorlinTestSupportBase AND TARGET VorlinTestSupportRibbon AND TARGET VorlinTestSupportChart)
    vorlin_add_test(tst_handover SOURCES tests/tst_handover.cpp
        LIBS Vorlin::TestSupportBase Vorlin::TestSupportRibbon Vorlin::TestSupportChart TIMEOUT 600)
    vorlin_add_test(tst_hostilenumbers SOURCES tests/tst_hostilenumbers.cpp
        LIBS Vorlin::TestSupportRibbon TIMEOUT 600)
endif()
