# cmake -DBUILD=folder -DCASES=n -P expect_failures.cmake
#
# Builds the targets flag_mixup_1 to flag_mixup_n, one at a time, and fails if any of them builds.
foreach(case RANGE 1 ${CASES})
  execute_process(COMMAND ${CMAKE_COMMAND} --build ${BUILD} --target flag_mixup_${case}
                  RESULT_VARIABLE result OUTPUT_QUIET ERROR_QUIET)
  if(result EQUAL 0)
    list(APPEND compiled ${case})
  endif()
endforeach()
if(compiled)
  message(FATAL_ERROR "These mix-ups of flag families compile: ${compiled}")
endif()
