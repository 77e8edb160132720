# Quick access bar and the ribbon's customization: one test program per area.
if(VORLIN_BUILD_TESTS)
    foreach(area ribbonquickaccess ribboncustomize ribboncustomizedialog ribboncustomizepages)
        if(EXISTS "${CMAKE_CURRENT_SOURCE_DIR}/tests/tst_${area}.cpp")
            vorlin_add_test(tst_${area} SOURCES tests/tst_${area}.cpp tests/ribboncustomizefixture.h LIBS Vorlin::Ribbon)
        endif()
    endforeach()
endif()
# The state document test also writes and reads Fast Infoset.
if(VORLIN_BUILD_TESTS AND EXISTS "${CMAKE_CURRENT_SOURCE_DIR}/tests/tst_ribbonstorage.cpp")
    vorlin_add_test(tst_ribbonstorage SOURCES tests/tst_ribbonstorage.cpp tests/ribboncustomizefixture.h
        LIBS Vorlin::Ribbon Vorlin::FastInfoset TIMEOUT 300)
endif()
