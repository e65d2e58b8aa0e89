# Unity builds: each library compiles its sources in batches, one
# translation unit a batch, so the headers they share are parsed and their
# templates made once a batch. Names local to a source (anonymous
# namespaces) must therefore differ between the sources of one library.
option(RB_UNITY "Compile each library's sources in batches" ON)
set(CMAKE_UNITY_BUILD ${RB_UNITY})
set(CMAKE_UNITY_BUILD_BATCH_SIZE 8 CACHE STRING "Sources a unity batch")
# GCC takes a source pulled into a batch for a header, and warns of every
# type there with a member from its anonymous namespace (coroutine frames
# among them), which is right for a source of its own.
if(RB_UNITY AND CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
  add_compile_options(-Wno-subobject-linkage)
endif()

# GCC collects its own garbage each time its heap has grown past a floor
# (128 MB on this size of machine) and again at each doubling; a batch
# allocates about 1 GB, so most of those sweeps free little and cost a
# tenth of its compile. A 1 GB floor skips them for a fifth more memory a
# compile (about 1.2 GB at most for the game's batches).
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
  add_compile_options(--param=ggc-min-heapsize=1048576)
endif()

# Precompiled headers: the standard library, the JSON library and the
# engine's object headers are parsed once a library instead of once a file.
# On by default in Debug builds (the sanitizer tests), where most of the
# compile time goes into parsing. A source still includes what it uses: the
# Release build and the static checks read the sources without them, which
# keeps that honest (and GCC 12 reports false overflows in inlined library
# code through precompiled headers at -O2: std::string's operator+ in nine
# batches; the same batches compiled without them do not warn even with
# -Wsystem-headers, and a diagnostic pragma inside the precompiled header does
# not carry into the sources that use it, so only turning the warning off for
# the game's own code too would let Release use them).
if(CMAKE_BUILD_TYPE STREQUAL "Debug")
  option(RB_PCH "Precompile the heaviest shared headers of each library" ON)
else()
  option(RB_PCH "Precompile the heaviest shared headers of each library" OFF)
endif()

set(RB_PCH_STD
  <algorithm> <array> <atomic> <chrono> <cmath> <cstdint> <cstring> <deque> <filesystem> <fstream>
  <functional> <map> <memory> <mutex> <optional> <set> <sstream> <string> <string_view> <thread>
  <unordered_map> <unordered_set> <utility> <variant> <vector>)
set(RB_PCH_GAME
  <nlohmann/json.hpp>
  ${PROJECT_SOURCE_DIR}/engine/log/Debug.h
  ${PROJECT_SOURCE_DIR}/engine/objects/GameObject.h
  ${PROJECT_SOURCE_DIR}/engine/objects/Behaviour.h
  ${PROJECT_SOURCE_DIR}/engine/objects/Ref.h)

# kind: std (the standard library only), game (with the engine's object
# headers) or test (game and the test framework). Each kind is compiled once,
# by a target of its own with the same flags, and every library or test of
# that kind reuses it: in a sanitizer build one is over 100 MB, and a copy a
# target came to 3 GB of alike files and twenty parses of the same headers.
# A folder whose libraries define macros that change the standard headers
# (SDL's _REENTRANT) sets RB_PCH_DEFINES and gets a form of its own.
function(rb_precompile target kind)
  if(NOT RB_PCH)
    return()
  endif()
  set(owner rb_pch_${kind})
  foreach(define IN LISTS RB_PCH_DEFINES)
    string(MAKE_C_IDENTIFIER "${define}" id)
    string(APPEND owner "_${id}")
  endforeach()
  if(NOT TARGET ${owner})
    set(headers ${RB_PCH_STD})
    if(kind STREQUAL "game" OR kind STREQUAL "test")
      list(APPEND headers ${RB_PCH_GAME})
    endif()
    set(anchor ${CMAKE_BINARY_DIR}/pch/${owner}.cpp)
    file(CONFIGURE OUTPUT ${anchor} CONTENT "// Holds the ${kind} headers' precompiled form for the targets that reuse it.\n")
    add_library(${owner} OBJECT ${anchor})
    target_compile_definitions(${owner} PRIVATE ${RB_PCH_DEFINES})
    target_include_directories(${owner} PRIVATE ${PROJECT_SOURCE_DIR})
    target_compile_options(${owner} PRIVATE ${RB_WARNINGS})
    target_link_libraries(${owner} PRIVATE nlohmann_json::nlohmann_json)
    if(kind STREQUAL "test")
      list(APPEND headers <gtest/gtest.h> <gmock/gmock.h> ${PROJECT_SOURCE_DIR}/engine/testing/EngineTest.h)
      target_link_libraries(${owner} PRIVATE GTest::gtest GTest::gmock)
    endif()
    target_precompile_headers(${owner} PRIVATE ${headers})
  endif()
  target_precompile_headers(${target} REUSE_FROM ${owner})
endfunction()

# Release builds what a play's frame and a start run through (the engine,
# the platform services, content/, core/ and modes/) at the build type's
# -O3, and the screens, stores and services around them at -O2, which takes
# a few percent off the game's compile: bench_play and bench_startup measure
# the same either way, where the whole game at -O2 plays a dense song's
# frame a fifth slower.
set(RB_FRAME_LIBS engine platform content core modes)
function(rb_optimise target)
  if(NOT target IN_LIST RB_FRAME_LIBS)
    target_compile_options(${target} PRIVATE $<$<CONFIG:Release>:-O2>)
  endif()
endfunction()
