# Installs the libraries, their public headers and the CMake package VelkorProducer, whose targets are
# velkor::producer and velkor::samples.

include(CMakePackageConfigHelpers)
include(GNUInstallDirs)

set(headers ${CMAKE_INSTALL_INCLUDEDIR}/velkor)
set(package ${CMAKE_INSTALL_LIBDIR}/cmake/VelkorProducer)

foreach(library system host kvx export_kit producer samples)
    set_target_properties(velkor_${library} PROPERTIES EXPORT_NAME ${library} INSTALL_RPATH $ORIGIN)
    target_compile_features(velkor_${library} PUBLIC cxx_std_20)
    install(TARGETS velkor_${library} EXPORT VelkorProducerTargets INCLUDES DESTINATION ${headers})
endforeach()

install(DIRECTORY platform/ samples/ DESTINATION ${headers} FILES_MATCHING PATTERN *.h)
install(FILES src/producer/VelkorProducer.h DESTINATION ${headers}/producer)
install(FILES src/producer/core/Export.h src/producer/core/ExtensionDataTypeIds.h
              src/producer/core/VelkorProducerOptions.h
        DESTINATION ${headers}/producer/core)

install(EXPORT VelkorProducerTargets NAMESPACE velkor:: DESTINATION ${package})
write_basic_package_version_file(VelkorProducerConfigVersion.cmake COMPATIBILITY SameMajorVersion)
install(FILES cmake/VelkorProducerConfig.cmake ${PROJECT_BINARY_DIR}/VelkorProducerConfigVersion.cmake
        DESTINATION ${package})
