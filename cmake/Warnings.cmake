# Our own code builds without warnings; third-party headers are included as SYSTEM.
function(kvt16_warnings target)
  target_compile_options(${target} PRIVATE -Wall -Wextra -Werror)
endfunction()
