# Collects what each program says of itself with --opis into one JSON array, in the order of
# zadaci/programi/programi.txt: the one description the site, the tests and the benchmarks read.
#   cmake -DIZLAZ=FILE -DPROGRAMI=NAME;... -DPUTANJA=TEMPLATE [-DPOKRETAC=CMD;ARG...]
#         -P opisi_programe.cmake
# TEMPLATE is a program's path with @IME@ for its name (a web build's programs run under node,
# where a program knows itself only by its script's file, so the name is the one given here).
# The descriptions are joined as strings: a statement may hold a ';', which a CMake list would
# split.
set(sadrzaj "[")
set(zarez "")
foreach(ime IN LISTS PROGRAMI)
    string(REPLACE "@IME@" "${ime}" program "${PUTANJA}")
    execute_process(COMMAND ${POKRETAC} ${program} --opis OUTPUT_VARIABLE opis
                    RESULT_VARIABLE status OUTPUT_STRIP_TRAILING_WHITESPACE)
    if(NOT status EQUAL 0 OR NOT opis MATCHES "^{\"ime\": \"[^\"]*\", .*}$")
        message(FATAL_ERROR "${program} --opis: status ${status}, '${opis}'")
    endif()
    string(REGEX REPLACE "^{\"ime\": \"[^\"]*\"" "{\"ime\": \"${ime}\"" opis "${opis}")
    string(APPEND sadrzaj "${zarez}${opis}")
    set(zarez ",\n ")
endforeach()
file(WRITE ${IZLAZ}.novo "${sadrzaj}]\n")
file(RENAME ${IZLAZ}.novo ${IZLAZ})
