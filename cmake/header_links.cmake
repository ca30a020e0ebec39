# SPDX-License-Identifier: GPL-3.0-or-later
# ohmrix_header_links(TARGET FOLDER NAME PATH [NAME PATH ...]): puts the header folder PATH of
# each header-only library on TARGET's include path as FOLDER/NAME, a link in the build
# folder: only the libraries' own folders go on the include path, since the rest of
# /usr/include is the build machine's C library, which would break a cross build. What is
# built names each header by its own path, not by the link's: a library that writes a
# header's path into the program (Boost does, into what it throws) would otherwise make every
# build folder's program different.
function(ohmrix_header_links target folder)
  set(links ${ARGN})
  list(LENGTH links count)
  math(EXPR odd "${count} % 2")
  if(count EQUAL 0 OR odd)
    message(FATAL_ERROR "ohmrix_header_links(${target} ${folder}) takes pairs of NAME PATH")
  endif()
  set(dir "${CMAKE_CURRENT_BINARY_DIR}/${folder}")
  file(MAKE_DIRECTORY "${dir}")
  while(links)
    list(POP_FRONT links name path)
    file(CREATE_LINK "${path}" "${dir}/${name}" SYMBOLIC)
    target_compile_options(${target} PRIVATE "-ffile-prefix-map=${dir}/${name}=${path}")
  endwhile()
  target_include_directories(${target} SYSTEM PRIVATE "${dir}")
endfunction()
