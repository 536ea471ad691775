# What `cmake --install` puts in place, and how a host's build finds it.

include(CMakePackageConfigHelpers)

# A host that makes the toolkit itself (docs/desktop.md) links the library, the platform layers that
# it calls and the toolkit's headers.
add_library(toolkit INTERFACE)
target_link_libraries(toolkit INTERFACE morvane ktscript ktcore carbon corefoundation
                                        $<BUILD_INTERFACE:morvane_toolkit_headers>)

# Hosts may link these. Inside the project they have the same names, for the examples' sake.
set(public_targets morvane morvane_headers broker ktcore ktscript toolkit)
foreach(target IN LISTS public_targets)
  add_library(Morvane::${target} ALIAS ${target})
endforeach()
set(private_libraries corefoundation services carbon)

# The installed tree may be moved as a whole.
cmake_path(RELATIVE_PATH CMAKE_INSTALL_FULL_LIBDIR BASE_DIRECTORY ${CMAKE_INSTALL_FULL_BINDIR}
           OUTPUT_VARIABLE bin_to_lib)
set_target_properties(${public_targets} ${private_libraries} PROPERTIES INSTALL_RPATH $ORIGIN)
set_target_properties(localcore PROPERTIES INSTALL_RPATH $ORIGIN/..)
set_target_properties(morvane-run PROPERTIES INSTALL_RPATH $ORIGIN/${bin_to_lib})

set(cxx_headers ${CMAKE_INSTALL_INCLUDEDIR}/morvane/c++)
target_include_directories(morvane_headers INTERFACE $<INSTALL_INTERFACE:${CMAKE_INSTALL_INCLUDEDIR}>)
target_include_directories(ktcore INTERFACE $<INSTALL_INTERFACE:${cxx_headers}>)
target_compile_features(ktcore INTERFACE cxx_std_20)
target_compile_options(ktcore INTERFACE $<INSTALL_INTERFACE:-Wno-multichar>)

install(TARGETS ${public_targets} ${private_libraries} EXPORT Morvane)
install(TARGETS morvane-run)
install(TARGETS localcore DESTINATION ${CMAKE_INSTALL_LIBDIR}/Morvane.framework)
install(TARGETS productdb DESTINATION ${CMAKE_INSTALL_LIBDIR}/Frameworks/orvex_gorm.framework)
install(DIRECTORY include/morvane TYPE INCLUDE)
install(DIRECTORY platform/ktcore platform/ktscript DESTINATION ${cxx_headers}/platform
        FILES_MATCHING PATTERN *.h PATTERN duktape EXCLUDE)
# The debugger's view of a running script, which holds nothing of Duktape's.
install(FILES platform/ktscript/duktape/Frames.h DESTINATION ${cxx_headers}/platform/ktscript/duktape)
# The toolkit's headers, and those of the platform layers beneath them that hold no Qt.
install(DIRECTORY ui DESTINATION ${cxx_headers} FILES_MATCHING PATTERN *.h)
foreach(layer IN ITEMS carbon corefoundation)
  file(GLOB layer_headers CONFIGURE_DEPENDS platform/${layer}/*.h)
  install(FILES ${layer_headers} DESTINATION ${cxx_headers}/platform/${layer})
endforeach()

set(package_folder ${CMAKE_INSTALL_LIBDIR}/cmake/Morvane)
install(EXPORT Morvane NAMESPACE Morvane:: FILE MorvaneConfig.cmake DESTINATION ${package_folder})
write_basic_package_version_file(MorvaneConfigVersion.cmake COMPATIBILITY SameMajorVersion)
install(FILES ${PROJECT_BINARY_DIR}/MorvaneConfigVersion.cmake DESTINATION ${package_folder})

cmake_path(RELATIVE_PATH CMAKE_INSTALL_FULL_INCLUDEDIR BASE_DIRECTORY ${CMAKE_INSTALL_FULL_LIBDIR}
           OUTPUT_VARIABLE lib_to_include)
configure_file(cmake/morvane.pc.in morvane.pc @ONLY)
install(FILES ${PROJECT_BINARY_DIR}/morvane.pc DESTINATION ${CMAKE_INSTALL_LIBDIR}/pkgconfig)
