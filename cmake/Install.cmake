# "cmake --install" gives the libraries, their headers and the package VNTOptiboard.
include(CMakePackageConfigHelpers)

set(headers ${CMAKE_INSTALL_INCLUDEDIR}/VNTOptiboard)
set(package ${CMAKE_INSTALL_LIBDIR}/cmake/VNTOptiboard)
set(libraries VNTOptiboard zkocore zup zkoui yrn kilnhouse metafold)

set_target_properties(${libraries} PROPERTIES INSTALL_RPATH $ORIGIN)
install(TARGETS ${libraries} vnt_headers EXPORT VNTOptiboard INCLUDES DESTINATION ${headers})

file(GLOB platform_headers platform/*/include/*)
install(DIRECTORY include/VNT ${platform_headers} DESTINATION ${headers})

install(EXPORT VNTOptiboard NAMESPACE VNT:: FILE VNTOptiboardTargets.cmake DESTINATION ${package})
write_basic_package_version_file(VNTOptiboardConfigVersion.cmake COMPATIBILITY SameMajorVersion)
install(FILES cmake/VNTOptiboardConfig.cmake ${PROJECT_BINARY_DIR}/VNTOptiboardConfigVersion.cmake
        DESTINATION ${package})
