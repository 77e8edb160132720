# Office styles: the OfficeStyle base, Office 2013 and Office 2016.
if(VORLIN_BUILD_TESTS)
    vorlin_add_test(tst_officestyle SOURCES tests/tst_officestyle.cpp tests/tst_office_util.h LIBS Vorlin::Style)
    vorlin_add_test(tst_office2013 SOURCES tests/tst_office2013.cpp tests/tst_office_util.h tests/tst_doubled_picture.h LIBS Vorlin::Style)
    vorlin_add_test(tst_office2016 SOURCES tests/tst_office2016.cpp tests/tst_office_util.h LIBS Vorlin::Style)
endif()
