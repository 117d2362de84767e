add_compile_options(-Wall -Wextra -Wpedantic -Woverloaded-virtual -Werror)
# g++ 12 sees an overlap in ordinary string concatenation.
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
  add_compile_options(-Wno-restrict)
endif()

if(KIV_SANITIZE)
  set(sanitizers -fsanitize=address,undefined,float-cast-overflow -fno-sanitize-recover=all)
  add_compile_options(${sanitizers} -fno-omit-frame-pointer -D_GLIBCXX_ASSERTIONS)
  add_link_options(${sanitizers})
endif()

# Lists the C++ files under a folder of the current directory.
function(kiv_sources variable folder)
  file(GLOB_RECURSE files CONFIGURE_DEPENDS ${folder}/*.cpp)
  set(${variable} ${files} PARENT_SCOPE)
endfunction()
