# Package config: find_package(Vorlin COMPONENTS Base FastInfoset ...) for users of an install.
include(CMakePackageConfigHelpers)

# Walk the exported targets from the libraries (and the header-only Global) along their public links,
# and note for each the Qt modules and the other components it needs, so that the package config
# looks only for the Qt modules of the components a user asks for.
get_property(_vorlin_libraries GLOBAL PROPERTY VORLIN_COMPONENTS)
set(_vorlin_queue Global ${_vorlin_libraries})
set(VORLIN_AVAILABLE_COMPONENTS)
set(VORLIN_COMPONENT_TABLE)
while(_vorlin_queue)
    list(POP_FRONT _vorlin_queue _vorlin_comp)
    if(_vorlin_comp IN_LIST VORLIN_AVAILABLE_COMPONENTS OR NOT TARGET Vorlin::${_vorlin_comp})
        continue()
    endif()
    list(APPEND VORLIN_AVAILABLE_COMPONENTS ${_vorlin_comp})
    get_target_property(_vorlin_real Vorlin::${_vorlin_comp} ALIASED_TARGET)
    if(NOT _vorlin_real)
        set(_vorlin_real Vorlin::${_vorlin_comp})
    endif()
    get_target_property(_vorlin_links ${_vorlin_real} INTERFACE_LINK_LIBRARIES)
    set(_vorlin_qt)
    set(_vorlin_deps)
    foreach(_vorlin_item IN LISTS _vorlin_links)
        if(_vorlin_item MATCHES "^Qt6::([A-Za-z0-9]+)$")
            list(APPEND _vorlin_qt ${CMAKE_MATCH_1})
        elseif(_vorlin_item MATCHES "^Vorlin::([A-Za-z0-9]+)$")
            list(APPEND _vorlin_deps ${CMAKE_MATCH_1})
            list(APPEND _vorlin_queue ${CMAKE_MATCH_1})
        endif()
    endforeach()
    string(APPEND VORLIN_COMPONENT_TABLE
        "set(_Vorlin_${_vorlin_comp}_QT \"${_vorlin_qt}\")\nset(_Vorlin_${_vorlin_comp}_DEPENDS \"${_vorlin_deps}\")\n")
endwhile()
set(VORLIN_QT_VERSION 6.4)

install(EXPORT VorlinTargets NAMESPACE Vorlin:: DESTINATION lib/cmake/Vorlin)
configure_package_config_file(cmake/VorlinConfig.cmake.in
    "${CMAKE_BINARY_DIR}/VorlinConfig.cmake" INSTALL_DESTINATION lib/cmake/Vorlin)
write_basic_package_version_file("${CMAKE_BINARY_DIR}/VorlinConfigVersion.cmake"
    VERSION ${PROJECT_VERSION} COMPATIBILITY SameMajorVersion)
install(FILES "${CMAKE_BINARY_DIR}/VorlinConfig.cmake" "${CMAKE_BINARY_DIR}/VorlinConfigVersion.cmake"
    DESTINATION lib/cmake/Vorlin)
