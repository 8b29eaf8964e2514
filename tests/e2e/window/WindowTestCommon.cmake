# Shared start of the window end-to-end scripts (run with cmake -P).

# Fails the script unless every named variable was given with -D.
macro(window_test_require script)
  foreach(var ${ARGN})
    if(NOT DEFINED ${var})
      message(FATAL_ERROR "${script} needs -D${var}=...")
    endif()
  endforeach()
endmacro()

# Without xvfb-run the check cannot run: prints SKIPPED (the tests' skip expression) and ends the script.
macro(window_test_need_xvfb)
  find_program(XVFB_RUN xvfb-run)
  if(NOT XVFB_RUN)
    message("SKIPPED: xvfb-run not found (packages xvfb and xauth, see scripts/install-deps.sh)")
    return()
  endif()
endmacro()
