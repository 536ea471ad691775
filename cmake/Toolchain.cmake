# Compiler and linker settings that hold for the whole project.

set(MORVANE_SANITIZE "" CACHE STRING "Sanitizers to build with, as for -fsanitize=")
option(MORVANE_WERROR "Treat warnings as errors" OFF)
option(MORVANE_FUZZ "Build the fuzzers of fuzz/; needs clang" OFF)

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_POSITION_INDEPENDENT_CODE ON)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/bin)
set(CMAKE_LIBRARY_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/lib)

# A changed shared library does not make its users link again.
set(CMAKE_LINK_DEPENDS_NO_SHARED ON)

# -O3 makes nothing here faster, only the build slower.
set(CMAKE_CXX_FLAGS_RELEASE "-O2 -DNDEBUG -fvisibility-inlines-hidden")

# Ids are four-character codes, written as character literals.
add_compile_options(-Wall -Wextra -Wno-multichar -fno-semantic-interposition)
# Clang checks the lock rules that platform/locking/ThreadSafety.h spells.
if(CMAKE_CXX_COMPILER_ID STREQUAL Clang)
  add_compile_options(-Wthread-safety -Wthread-safety-beta)
endif()
if(MORVANE_WERROR)
  add_compile_options(-Werror)
endif()

if(MORVANE_SANITIZE)
  # Line tables are enough for a sanitizer's report, and much quicker to build.
  set(CMAKE_CXX_FLAGS_DEBUG -g1)
  add_compile_options(-fsanitize=${MORVANE_SANITIZE} -fno-sanitize-recover=all -fno-omit-frame-pointer)
  add_compile_definitions(_GLIBCXX_ASSERTIONS)
  add_link_options(-fsanitize=${MORVANE_SANITIZE})
endif()

if(MORVANE_FUZZ)
  if(NOT CMAKE_CXX_COMPILER_ID STREQUAL Clang)
    message(FATAL_ERROR "The fuzzers need clang: configure with CXX=clang++")
  endif()
  # Everything reports the paths it takes; only the fuzzers link the engine that reads them.
  add_compile_options(-fsanitize=fuzzer-no-link)
endif()

# Clang leaves a sanitizer's run time for the program to link.
if(NOT MORVANE_SANITIZE OR CMAKE_CXX_COMPILER_ID STREQUAL GNU)
  string(APPEND CMAKE_SHARED_LINKER_FLAGS " -Wl,--no-undefined")
endif()

find_program(CCACHE ccache)
if(CCACHE)
  # Relative paths let several checkouts share one cache.
  set(CMAKE_CXX_COMPILER_LAUNCHER env CCACHE_BASEDIR=${PROJECT_SOURCE_DIR} CCACHE_NOHASHDIR=1 ${CCACHE})
endif()

find_program(MOLD mold)
if(MOLD)
  # Debian's mold can start the range that turns read-only after relocation a few bytes before its
  # segment, when thread-local zeroes come first, and the loader then refuses the program. Segments
  # that each begin on a page of their own leave no room for that.
  add_link_options(-fuse-ld=mold -Wl,-z,separate-loadable-segments)
endif()

find_package(Threads REQUIRED)
