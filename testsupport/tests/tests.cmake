# The harness's own tests and its runs over the suite's libraries.

vorlin_add_test(tst_pixelchecks SOURCES tests/tst_pixelchecks.cpp LIBS Vorlin::TestSupport TIMEOUT 60)

if(TARGET VorlinTestSupportStyles AND TARGET VorlinTestSupportRibbon AND TARGET VorlinTestSupportChart)
    vorlin_add_test(tst_stylegallery SOURCES tests/tst_stylegallery.cpp tests/stylegallery_tables.h
        LIBS Vorlin::TestSupportStyles Vorlin::TestSupportRibbon Vorlin::TestSupportChart TIMEOUT 600)
    # One CTest entry per family (Office per theme) and device pixel ratio, so they run in parallel.
    set_tests_properties(tst_stylegallery PROPERTIES DISABLED ON)
    set(_gallery_runs
        "common|Common"
        "office2013|Office2013-White" "office2013|Office2013-Gray" "office2013|Office2013-Dark"
        "office2016|Office2016-Colorful" "office2016|Office2016-White" "office2016|Office2016-DarkGray"
        "office2016|Office2016-Black"
        "photoshop|Photoshop" "visualStudio2019|VisualStudio2019" "windowsUI|WindowsUI"
        "microsoft365|Microsoft365" "fluentColorized|FluentColorized")
    foreach(run IN LISTS _gallery_runs)
        string(REPLACE "|" ";" parts "${run}")
        list(GET parts 0 function)
        list(GET parts 1 filter)
        foreach(dpr 1 2)
            set(name tst_stylegallery_${filter}_dpr${dpr})
            add_test(NAME ${name} COMMAND tst_stylegallery ${function})
            set(env "QT_QPA_PLATFORM=offscreen" "QT_LOGGING_RULES=qt.qpa.*=false" "QT_SCALE_FACTOR=${dpr}"
                "VORLIN_GALLERY_FILTER=^${filter}")
            if(VORLIN_SANITIZE)
                list(APPEND env "ASAN_OPTIONS=detect_leaks=0" "UBSAN_OPTIONS=print_stacktrace=1")
            endif()
            set_tests_properties(${name} PROPERTIES TIMEOUT 600 ENVIRONMENT "${env}")
        endforeach()
    endforeach()
endif()

if(TARGET VorlinTestSupportBase AND TARGET VorlinTestSupportRibbon AND TARGET VorlinTestSupportChart)
    vorlin_add_test(tst_handover SOURCES tests/tst_handover.cpp
        LIBS Vorlin::TestSupportBase Vorlin::TestSupportRibbon Vorlin::TestSupportChart TIMEOUT 600)
    vorlin_add_test(tst_hostilenumbers SOURCES tests/tst_hostilenumbers.cpp
        LIBS Vorlin::TestSupportRibbon Vorlin::TestSupportChart TIMEOUT 600)
endif()
