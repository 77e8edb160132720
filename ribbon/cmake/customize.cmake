# Quick access bar and the ribbon's customization: one test program per area.
if(VORLIN_BUILD_TESTS)
    foreach(area ribbonquickaccess ribboncustomize ribbonstorage)
        if(EXISTS "${CMAKE_CURRENT_SOURCE_DIR}/tests/tst_${area}.cpp")
            vorlin_add_test(tst_${area} SOURCES tests/tst_${area}.cpp tests/ribboncustomizefixture.h LIBS Vorlin::Ribbon)
        endif()
    endforeach()
endif()
