include(CMakeFindDependencyMacro)

# The samples are a static library, so a program that links them links this too.
find_dependency(fmt)

include(${CMAKE_CURRENT_LIST_DIR}/VelkorProducerTargets.cmake)
