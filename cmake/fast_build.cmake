# Build speed: a compiler cache shared by every clone on the machine, a faster linker, unity
# batches (cmake/unity_batches.cmake) and, where there is no cache, the heavy headers
# precompiled once per target (tandelo_precompile below).

# ccache, when installed. Paths under the source folder are hashed relative to it and the
# working folder is left out, so a fresh clone elsewhere hits what another clone compiled.
# CCACHE_DISABLE set when configuring builds without it: a machine whose cache starts empty
# and is thrown away after one build (CI) would only pay for filling it.
find_program(TANDELO_CCACHE ccache)
if(TANDELO_CCACHE AND NOT DEFINED ENV{CCACHE_DISABLE})
  set(tandelo_use_cache ON)
else()
  set(tandelo_use_cache OFF)
endif()
if(tandelo_use_cache AND NOT CMAKE_CXX_COMPILER_LAUNCHER)
  set(CMAKE_CXX_COMPILER_LAUNCHER
      ${CMAKE_COMMAND} -E env CCACHE_BASEDIR=${PROJECT_SOURCE_DIR} CCACHE_NOHASHDIR=1
      "CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime"
      ${TANDELO_CCACHE})
endif()

# Precompiled headers pay only without the cache: a precompiled header holds the absolute
# paths of its clone, so every object built with it would miss the cache in a fresh clone.
if(tandelo_use_cache)
  set(pch_default OFF)
else()
  set(pch_default ON)
endif()
option(TANDELO_PCH "Precompile the heavy headers (Qt, nlohmann, GoogleTest)" ${pch_default})

# mold, else lld, when the compiler accepts it.
include(CheckLinkerFlag)
foreach(linker mold lld)
  check_linker_flag(CXX "-fuse-ld=${linker}" TANDELO_HAS_LD_${linker})
  if(TANDELO_HAS_LD_${linker})
    add_link_options(-fuse-ld=${linker})
    break()
  endif()
endforeach()

# clang stamps a precompiled header with its build time, which would defeat the cache.
if(TANDELO_PCH AND CMAKE_CXX_COMPILER_ID MATCHES "Clang")
  add_compile_options("SHELL:-Xclang -fno-pch-timestamp")
endif()

# tandelo_precompile(target header...): precompiles the given headers for `target`;
# tandelo_precompile(target REUSE_FROM other): uses those of `other`, compiled with the same flags.
function(tandelo_precompile target)
  if(NOT TANDELO_PCH)
    return()
  endif()
  if(ARGV1 STREQUAL "REUSE_FROM")
    target_precompile_headers(${target} ${ARGN})
  else()
    target_precompile_headers(${target} PRIVATE ${ARGN})
  endif()
endfunction()
