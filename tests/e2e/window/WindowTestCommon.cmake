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

# Fails the script unless the window run wrote the PNG and the probe accepts it; `log` is the run's output,
# shown when the PNG is missing. The probe's checks follow `log` (default: a full phone-sized frame of
# varied colour).
function(window_test_check_screenshot png log)
  if(NOT EXISTS "${png}")
    message("${log}")
    message(FATAL_ERROR "no screenshot was written to ${png}")
  endif()
  set(checks ${ARGN})
  if(NOT checks)
    set(checks --size 540,1170 --not-blank --colours 48)
  endif()
  execute_process(COMMAND ${PROBE} ${png} ${checks}
    RESULT_VARIABLE probe_status OUTPUT_VARIABLE probe_out ERROR_VARIABLE probe_err)
  message("${png}:\n${probe_out}${probe_err}")
  if(NOT probe_status EQUAL 0)
    message(FATAL_ERROR "the screenshot ${png} does not show what was expected")
  endif()
endfunction()
