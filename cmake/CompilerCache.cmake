# Uses ccache when the machine has it, so that a second tree or a fresh clone compiles only what
# changed. Its cache lives in the user's cache folder, outside the checkout; CCACHE_BASEDIR makes
# hits independent of where the checkout sits.
find_program(KVT16_CCACHE ccache)
if(KVT16_CCACHE AND NOT CMAKE_CXX_COMPILER_LAUNCHER)
  set(CMAKE_C_COMPILER_LAUNCHER ${CMAKE_COMMAND} -E env CCACHE_BASEDIR=${CMAKE_SOURCE_DIR}
      CCACHE_NOHASHDIR=true ${KVT16_CCACHE})
  set(CMAKE_CXX_COMPILER_LAUNCHER ${CMAKE_C_COMPILER_LAUNCHER})
endif()
