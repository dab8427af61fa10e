# How everything is compiled and linked.
option(TAVORA_WERROR "Treat warnings as errors" OFF)
option(TAVORA_QUICK "Optimise only the engine, for fast rebuilds" OFF)
set(TAVORA_SANITIZE "" CACHE STRING "Sanitizers to build with, such as address,undefined or thread")
# Builds the fuzzers alone (tests/fuzz), with clang: the libraries carry the fuzzer's coverage and the sanitizers.
option(TAVORA_FUZZ "Build the fuzzers instead of the programs and tests" OFF)
if(TAVORA_FUZZ)
  set(TAVORA_SANITIZE fuzzer-no-link,address,undefined CACHE STRING "" FORCE)
endif()

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR})

# Members left out of a designated initialiser are meant to keep their defaults.
add_compile_options(-g1 -pthread -Wall -Wextra -Wno-missing-field-initializers -Werror=return-type)
add_compile_options(-fdebug-prefix-map=${CMAKE_SOURCE_DIR}=.)
add_compile_definitions(_GLIBCXX_ASSERTIONS)
add_link_options(-pthread)
if(CMAKE_CXX_COMPILER_ID STREQUAL GNU)
  # g++ 12 reports these falsely inside std::string and std::optional.
  add_compile_options(-Wno-restrict -Wno-maybe-uninitialized)
endif()
if(TAVORA_WERROR)
  add_compile_options(-Werror)
endif()

set(ENGINE_OPTIMISATION -O2)
set(GAME_OPTIMISATION -O1)
set(TEST_OPTIMISATION -O0)
if(TAVORA_QUICK OR (TAVORA_SANITIZE AND NOT TAVORA_FUZZ))
  set(GAME_OPTIMISATION -O0)
endif()
if(TAVORA_SANITIZE AND NOT TAVORA_FUZZ)
  set(ENGINE_OPTIMISATION -O1)
endif()
if(TAVORA_SANITIZE)
  add_compile_options(-fsanitize=${TAVORA_SANITIZE} -fno-sanitize-recover=all -fno-omit-frame-pointer)
  add_link_options(-fsanitize=${TAVORA_SANITIZE})
endif()

find_program(CCACHE ccache)
if(CCACHE)
  set(CMAKE_CXX_COMPILER_LAUNCHER env CCACHE_BASEDIR=${CMAKE_SOURCE_DIR} CCACHE_NOHASHDIR=1
      CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime ${CCACHE})
endif()
find_program(MOLD mold)
if(MOLD)
  add_link_options(-fuse-ld=mold)
endif()

# A target that only precompiles the library headers which every file reads, for one level of optimisation.
function(tavora_precompiled name optimisation)
  file(CONFIGURE OUTPUT ${CMAKE_BINARY_DIR}/empty.cpp CONTENT "")
  add_library(${name} OBJECT ${CMAKE_BINARY_DIR}/empty.cpp)
  target_compile_options(${name} PUBLIC ${optimisation})
  target_link_libraries(${name} PRIVATE fmt::fmt)
  target_precompile_headers(${name} PRIVATE
      <algorithm> <array> <atomic> <charconv> <chrono> <cmath> <coroutine> <deque> <filesystem> <functional> <map>
      <memory> <mutex> <optional> <set> <span> <string> <unordered_map> <utility> <variant> <vector>
      <fmt/format.h> <glm/common.hpp> <glm/geometric.hpp> <glm/trigonometric.hpp> <glm/vec2.hpp> ${ARGN})
endfunction()

function(tavora_compile_like target precompiled)
  target_compile_options(${target} PRIVATE $<TARGET_PROPERTY:${precompiled},INTERFACE_COMPILE_OPTIONS>)
  target_precompile_headers(${target} REUSE_FROM ${precompiled})
endfunction()
