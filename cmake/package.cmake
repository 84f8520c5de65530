# The installed CMake package: find_package(topokit 1.0 CONFIG REQUIRED) gives the
# interface target topokit::sdk and topokit_PLUGIN_DIR, the folder of the plug-ins,
# worked out from where the package file lies, so that the prefix can be moved.
include(CMakePackageConfigHelpers)

install(TARGETS topokit_sdk EXPORT topokitTargets)
install(DIRECTORY ${PROJECT_SOURCE_DIR}/include/topokit ${PROJECT_BINARY_DIR}/include/topokit
        DESTINATION ${TOPOKIT_INSTALL_INCLUDEDIR} FILES_MATCHING PATTERN "*.h")
install(EXPORT topokitTargets NAMESPACE topokit:: DESTINATION ${TOPOKIT_INSTALL_CMAKEDIR})

configure_package_config_file(${CMAKE_CURRENT_LIST_DIR}/topokitConfig.cmake.in
                              ${PROJECT_BINARY_DIR}/topokitConfig.cmake
                              INSTALL_DESTINATION ${TOPOKIT_INSTALL_CMAKEDIR}
                              PATH_VARS TOPOKIT_INSTALL_PLUGINDIR)
write_basic_package_version_file(${PROJECT_BINARY_DIR}/topokitConfigVersion.cmake
                                 COMPATIBILITY SameMajorVersion)
install(FILES ${PROJECT_BINARY_DIR}/topokitConfig.cmake
              ${PROJECT_BINARY_DIR}/topokitConfigVersion.cmake
        DESTINATION ${TOPOKIT_INSTALL_CMAKEDIR})
