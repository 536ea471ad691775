# cmake -DBUILD=folder -DSOURCE=file -DCASES=n -P expect_failures.cmake
#
# Builds the targets flag_mixup_1 to flag_mixup_n, one at a time. Each must fail, and for the right
# reason: its first error stands on a line of its own case in SOURCE and says that a conversion or
# an overload was refused. Any other failure, such as a misspelt name or a warning, proves nothing
# about the families, and fails the test as a build that succeeds does.
set(refused "cannot convert|could not convert|no viable conversion|no matching (member )?function"
            "|no matching constructor|no match for [^ ]*operator|invalid operands")
string(JOIN "" refused ${refused})

file(READ ${SOURCE} source)
get_filename_component(source_name ${SOURCE} NAME)

# The number of the line on which the text at `offset` stands.
function(line_at offset result)
  string(SUBSTRING "${source}" 0 ${offset} before)
  string(REGEX MATCHALL "\n" breaks "${before}")
  list(LENGTH breaks count)
  math(EXPR line "${count} + 1")
  set(${result} ${line} PARENT_SCOPE)
endfunction()

# The lines from `#if MIXUP == case` or `#elif MIXUP == case` to the next directive.
function(case_lines case first last)
  string(FIND "${source}" "MIXUP == ${case} " start)
  if(start EQUAL -1)
    set(${first} 0 PARENT_SCOPE)
    return()
  endif()
  string(SUBSTRING "${source}" ${start} -1 rest)
  string(FIND "${rest}" "\n#" length)
  math(EXPR end "${start} + ${length}")
  line_at(${start} from)
  line_at(${end} to)
  set(${first} ${from} PARENT_SCOPE)
  set(${last} ${to} PARENT_SCOPE)
endfunction()

math(EXPR next "${CASES} + 1")
string(FIND "${source}" "MIXUP == ${next} " unbuilt)
if(NOT unbuilt EQUAL -1)
  list(APPEND faults "case ${next} is in ${source_name} but not built")
endif()

foreach(case RANGE 1 ${CASES})
  case_lines(${case} first last)
  if(first EQUAL 0)
    list(APPEND faults "case ${case} is not in ${source_name}")
    continue()
  endif()
  execute_process(COMMAND ${CMAKE_COMMAND} --build ${BUILD} --target flag_mixup_${case}
                  RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE output)
  if(result EQUAL 0)
    list(APPEND faults "case ${case} compiles")
    continue()
  endif()
  string(REGEX MATCH "([^ \n]+):([0-9]+):[0-9]+: (fatal )?error: ([^\n]*)" error "${output}")
  set(file ${CMAKE_MATCH_1})
  set(line ${CMAKE_MATCH_2})
  set(message ${CMAKE_MATCH_4})
  if(NOT error)
    list(APPEND faults "case ${case} fails without a compiler error")
  elseif(NOT file MATCHES "${source_name}$" OR line LESS first OR line GREATER last)
    list(APPEND faults "case ${case} fails outside its lines ${first} to ${last}: ${error}")
  elseif(NOT message MATCHES "${refused}")
    list(APPEND faults "case ${case} fails for another reason: ${error}")
  endif()
endforeach()

if(faults)
  list(JOIN faults "\n  " faults)
  message(FATAL_ERROR "Mix-ups of flag families that prove nothing:\n  ${faults}")
endif()
