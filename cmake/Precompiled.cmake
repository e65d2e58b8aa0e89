# Precompiled headers: the standard library, the JSON library and the
# engine's object headers are parsed once a library instead of once a file.
# On by default in Debug builds (the sanitizer tests), where most of the
# compile time goes into parsing. A source still includes what it uses: the
# Release build and the static checks read the sources without them, which
# keeps that honest (and GCC 12 reports false overflows in inlined library
# code through precompiled headers at -O2).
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
# headers) or test (game and the test framework).
function(rb_precompile target kind)
  if(NOT RB_PCH)
    return()
  endif()
  set(headers ${RB_PCH_STD})
  if(kind STREQUAL "game" OR kind STREQUAL "test")
    list(APPEND headers ${RB_PCH_GAME})
  endif()
  if(kind STREQUAL "test")
    list(APPEND headers <gtest/gtest.h> <gmock/gmock.h> ${PROJECT_SOURCE_DIR}/engine/testing/EngineTest.h)
  endif()
  target_precompile_headers(${target} PRIVATE ${headers})
endfunction()
