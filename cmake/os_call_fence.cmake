# Fails when an object file that is not a seam calls into the operating system: a POSIX call
# (open, pread, readdir, execv...; MinGW happens to provide several of them, so a Windows build
# would compile them without a word), a Windows API call, or a path under /proc. Seams are the
# files named *_windows.cpp, *_posix.cpp and *_linux.cpp; they alone may hold such calls.
#
# It reads what the compiled objects call rather than what the sources say: a call reached
# through a macro or an inline function of our own is caught too, and the C++ library's own
# inline code (its threads call pthread functions) is told apart by name.
#
# Usage: cmake -DNM=nm -DOBJECTS="a.obj;b.obj" -P os_call_fence.cmake

# Names as the C runtime spells them too: "_open", "_wopen", "__imp__read" all mean open or read.
set(posix_call
  "open|openat|creat|read|write|close|lseek|lseeki64|tell|telli64|pread|pread64|pwrite|pwrite64|readv|writev"
  "|f?stat(at)?(32|64)?(i32|i64)?|lstat|(open|read|close|rewind|seek|tell|fdopen)dir|scandir|nftw|glob"
  "|exec[lv]p?e?|spawn[lv]p?e?|popen|pclose|v?fork|pipe|dup2?|isatty|fileno|setmode|get_osfhandle|open_osfhandle"
  "|unlink|access|chdir|getcwd|mkdir|rmdir|mks?temp|umask|chmod|chsize|f?truncate|readlink|symlink|realpath"
  "|fsync|commit|wait|waitpid|kill|getpid|sysconf|mmap|munmap|ioctl|fcntl|select|poll|inotify_[a-z_]+")
string(JOIN "" posix_call ${posix_call})

set(found "")
foreach(object IN LISTS OBJECTS)
  get_filename_component(name "${object}" NAME)
  if(name MATCHES "_(windows|posix|linux)\\.cpp\\.o(bj)?$")
    continue()
  endif()
  execute_process(COMMAND ${NM} --undefined-only --format=just-symbols "${object}"
                  OUTPUT_VARIABLE symbols RESULT_VARIABLE status)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "cannot read the symbols of ${object}")
  endif()
  string(REPLACE "\n" ";" symbols "${symbols}")
  set(calls "")
  foreach(symbol IN LISTS symbols)
    string(REGEX REPLACE "^__imp_" "" bare "${symbol}")
    if(NOT bare STREQUAL symbol AND bare MATCHES "^[A-Z]")
      list(APPEND calls "${bare}")  # the Windows API, imported from its DLLs
      continue()
    endif()
    string(REGEX REPLACE "^_+" "" bare "${bare}")
    string(REGEX REPLACE "^w" "" wide "${bare}")
    if(bare MATCHES "^(${posix_call})$" OR wide MATCHES "^(${posix_call})$")
      list(APPEND calls "${symbol}")
    endif()
  endforeach()
  file(STRINGS "${object}" proc REGEX "/proc/")
  if(proc)
    list(APPEND calls "/proc/")
  endif()
  list(SORT calls)
  list(REMOVE_DUPLICATES calls)
  foreach(call IN LISTS calls)
    string(APPEND found "${name}: ${call}\n")  # a line each: CMake wraps long ones
  endforeach()
endforeach()
if(found)
  message(FATAL_ERROR "calls into the operating system outside a seam:\n${found}"
                      "Put them behind a seam (a *_posix.cpp or *_windows.cpp beside a header).")
endif()
