# cmake -P: the changelog date worked out in CMake against dates whose weekday is known, and a
# date that does not exist. Run with -DCASE=<date> to work out one date alone (the refusal case).
include(${CMAKE_CURRENT_LIST_DIR}/../../cmake/Rfc2822Date.cmake)
if(DEFINED CASE)
    belvarin_rfc2822_date(${CASE} text)
    message("${text}")
    return()
endif()
set(cases
    "2026-12-24=Thu, 24 Dec 2026 00:00:00 +0000"
    "2000-02-29=Tue, 29 Feb 2000 00:00:00 +0000"
    "1970-01-01=Thu, 01 Jan 1970 00:00:00 +0000"
    "1969-12-31=Wed, 31 Dec 1969 00:00:00 +0000"
    "2024-03-01=Fri, 01 Mar 2024 00:00:00 +0000"
    "2100-02-28=Sun, 28 Feb 2100 00:00:00 +0000"
    "1999-12-31=Fri, 31 Dec 1999 00:00:00 +0000"
    "2027-01-04=Mon, 04 Jan 2027 00:00:00 +0000")
foreach(c IN LISTS cases)
    string(REPLACE "=" ";" pair "${c}")
    list(GET pair 0 date)
    list(GET pair 1 expected)
    belvarin_rfc2822_date(${date} got)
    if(NOT got STREQUAL expected)
        message(FATAL_ERROR "${date}: '${got}', expected '${expected}'")
    endif()
endforeach()
