# morvane_folder(TARGET STATIC|SHARED [USES target...] [HIDES target...] [EXCEPT subfolder...])
#
# Makes the current folder a library of all its sources. Headers are included by their path from
# the project's root ("platform/ktcore/String.h"), but the root is on nobody's include path: each
# target exports a tree that holds a link to its own folder only, so including a header of a folder
# that is not used does not compile.
#
#   USES    what the folder's headers need; passed on to its users
#   HIDES   what only its sources need, third-party libraries above all
#   EXCEPT  subfolders that are targets of their own
#
# Every folder's sources may also use platform/lifetime, whose headers go nowhere else, and every
# folder's headers platform/locking.
function(morvane_folder target kind)
  cmake_parse_arguments(PARSE_ARGV 2 arg "" "" "USES;HIDES;EXCEPT")

  file(GLOB_RECURSE sources CONFIGURE_DEPENDS RELATIVE ${CMAKE_CURRENT_SOURCE_DIR} *.cpp)
  foreach(subfolder IN LISTS arg_EXCEPT)
    list(FILTER sources EXCLUDE REGEX "^${subfolder}/")
  endforeach()
  add_library(${target} ${kind} ${sources})

  morvane_header_tree(${target} tree)
  target_include_directories(${target} PUBLIC $<BUILD_INTERFACE:${tree}>)
  target_link_libraries(${target} PUBLIC ${arg_USES} $<BUILD_INTERFACE:locking>
                        PRIVATE ${arg_HIDES} $<BUILD_INTERFACE:lifetime>)

  if(kind STREQUAL SHARED)
    set_target_properties(${target} PROPERTIES OUTPUT_NAME morvane-${target} VERSION ${PROJECT_VERSION}
                                               SOVERSION ${PROJECT_VERSION_MAJOR})
  endif()
endfunction()

function(morvane_header_tree target out)
  file(RELATIVE_PATH folder ${PROJECT_SOURCE_DIR} ${CMAKE_CURRENT_SOURCE_DIR})
  set(tree ${PROJECT_BINARY_DIR}/headers/${target})
  cmake_path(GET folder PARENT_PATH parent)
  file(MAKE_DIRECTORY ${tree}/${parent})
  file(CREATE_LINK ${CMAKE_CURRENT_SOURCE_DIR} ${tree}/${folder} SYMBOLIC)
  set(${out} ${tree} PARENT_SCOPE)
endfunction()
