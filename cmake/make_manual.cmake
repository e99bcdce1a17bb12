# The HTML page of a manual page, as groff writes it, without the date it
# was written, so that a build made twice makes it alike; each other page it
# names is linked, as the page beside it.
#
#   cmake -DGROFF=PROGRAM -DPAGE=NAME.1 -DOUTPUT=NAME.html -DLINKED=OTHER;... -P make_manual.cmake
execute_process(COMMAND ${GROFF} -man -Thtml ${PAGE}
                OUTPUT_VARIABLE html ERROR_VARIABLE errors RESULT_VARIABLE status)
if(NOT status EQUAL 0 OR NOT errors STREQUAL "")
  message(FATAL_ERROR "groff could not make ${OUTPUT} of ${PAGE} (${status}): ${errors}")
endif()
string(REGEX REPLACE "<!-- CreationDate: [^\n]*-->\n" "" html "${html}")
foreach(page IN LISTS LINKED)
  string(REPLACE "<b>${page}</b>(1)" "<a href=\"${page}.html\"><b>${page}</b>(1)</a>" html "${html}")
endforeach()
file(WRITE ${OUTPUT} "${html}")
