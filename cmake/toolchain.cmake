# Compiler and linker settings for every target.

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/bin)

# The fight and the prices depend on how each float operation rounds, so none may be fused.
add_compile_options(-Wall -Wextra -Werror -g1 -ffp-contract=off -pipe)
# g++ 12 reports overlaps and null reads inside std::string that cannot happen.
add_compile_options(-Wno-restrict -Wno-missing-field-initializers)
add_compile_definitions(_GLIBCXX_ASSERTIONS)

set(HOST_OPTIMIZATION -O2)
set(GAME_OPTIMIZATION ${QUILLMAR_GAME_OPTIMIZATION})
if(QUILLMAR_SANITIZE)
  set(HOST_OPTIMIZATION -O1)
  set(GAME_OPTIMIZATION -O0)
  add_compile_options(-fsanitize=address,undefined,float-cast-overflow -fno-sanitize-recover=all
                      -fno-omit-frame-pointer -Wno-maybe-uninitialized)
  # Every test is a process, and relocating a program of this size would take a sixth of its time.
  add_link_options(-fsanitize=address,undefined -no-pie)
endif()

find_program(CCACHE ccache)
if(CCACHE)
  # Relative paths and relaxed checks let checkouts share results, precompiled headers included.
  set(CMAKE_CXX_COMPILER_LAUNCHER env CCACHE_BASEDIR=${PROJECT_SOURCE_DIR} CCACHE_NOHASHDIR=1 CCACHE_DEPEND=1
      CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime ${CCACHE})
endif()

# Thin archives only name their objects, which spares copying them all after each edit.
set(CMAKE_CXX_ARCHIVE_CREATE "<CMAKE_AR> qcsT <TARGET> <OBJECTS>")
set(CMAKE_CXX_ARCHIVE_APPEND "<CMAKE_AR> qsT <TARGET> <OBJECTS>")
set(CMAKE_CXX_ARCHIVE_FINISH "")

find_program(MOLD mold)
if(MOLD)
  add_link_options(-fuse-ld=mold)
endif()

# Nearly every file needs these, and they cost more to parse than most files do.
set(COMMON_HEADERS
    <algorithm> <array> <cmath> <coroutine> <functional> <map> <memory> <optional> <span> <stdexcept> <string>
    <string_view> <unordered_map> <utility> <variant> <vector> <fmt/format.h> <glm/vec2.hpp> <glm/vec3.hpp>
    <glm/mat4x4.hpp>)

# sources_under(VARIABLE FOLDER...): every .cpp file below those folders.
function(sources_under variable)
  list(TRANSFORM ARGN APPEND "/*.cpp" OUTPUT_VARIABLE patterns)
  file(GLOB_RECURSE found CONFIGURE_DEPENDS ${patterns})
  set(${variable} ${found} PARENT_SCOPE)
endfunction()
