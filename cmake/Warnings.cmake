# Our own code builds without warnings; third-party headers are included as SYSTEM.
function(kvt16_warnings target)
  target_compile_options(${target} PRIVATE -Wall -Wextra -Werror)
  # GCC 12 reports writes into std::string and std::vector that it cannot prove in bounds at -O2
  # (its bugs 105329 and 105651): they fire on correct code, and the sanitizer build checks the
  # real bounds.
  if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_CXX_COMPILER_VERSION VERSION_LESS 13)
    target_compile_options(${target} PRIVATE -Wno-restrict -Wno-stringop-overflow)
  endif()
endfunction()
