# Fails when a delivered file or a fuzz seed names a folder of a machine:
# a home, scratch or system folder, or this checkout and its build.
# Run with -DSOURCE=<checkout> -DBUILD=<build folder>.
file(GLOB_RECURSE files ${SOURCE}/data/* ${SOURCE}/fuzz/corpus/*)
set(found "")
foreach(file ${files})
  file(STRINGS ${file} texts REGEX "/")
  foreach(text IN LISTS texts)
    string(FIND "${text}" "${SOURCE}" in_source)
    string(FIND "${text}" "${BUILD}" in_build)
    if(text MATCHES "(^|[^A-Za-z0-9._-])/(home|root|tmp|work|usr|var|mnt|opt|srv|Users)/" OR in_source GREATER -1
       OR in_build GREATER -1)
      list(APPEND found "${file}: ${text}")
    endif()
  endforeach()
endforeach()
if(found)
  list(JOIN found "\n" shown)
  message(FATAL_ERROR "Folders of a machine in delivered files:\n${shown}")
endif()
