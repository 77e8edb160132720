# Package config: find_package(Vorlin COMPONENTS Base FastInfoset ...) for users of an install.
include(CMakePackageConfigHelpers)
get_property(VORLIN_COMPONENTS GLOBAL PROPERTY VORLIN_COMPONENTS)
install(EXPORT VorlinTargets NAMESPACE Vorlin:: DESTINATION lib/cmake/Vorlin)
configure_package_config_file(cmake/VorlinConfig.cmake.in
    "${CMAKE_BINARY_DIR}/VorlinConfig.cmake" INSTALL_DESTINATION lib/cmake/Vorlin)
write_basic_package_version_file("${CMAKE_BINARY_DIR}/VorlinConfigVersion.cmake"
    VERSION ${PROJECT_VERSION} COMPATIBILITY SameMajorVersion)
install(FILES "${CMAKE_BINARY_DIR}/VorlinConfig.cmake" "${CMAKE_BINARY_DIR}/VorlinConfigVersion.cmake"
    DESTINATION lib/cmake/Vorlin)
