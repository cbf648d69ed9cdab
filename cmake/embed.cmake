# Builds a text file into a target as `const std::string_view NAME` (NAME with its namespace,
# declared extern where it is used). The build follows the file: a change re-runs CMake.
function(escape_embed_text target name file)
  file(READ ${file} text)
  string(REGEX MATCH "^(.*)::([^:]+)$" qualified ${name})
  if(NOT qualified)
    message(FATAL_ERROR "escape_embed_text: ${name} needs its namespace (such as sdl::kIcon)")
  endif()
  set(space ${CMAKE_MATCH_1})
  set(symbol ${CMAKE_MATCH_2})
  if(text MATCHES "\\)embedded\"")
    message(FATAL_ERROR "escape_embed_text: ${file} holds the raw string's closing )embedded\"")
  endif()
  set(out ${CMAKE_CURRENT_BINARY_DIR}/embedded/${target}_${symbol}.cpp)
  file(RELATIVE_PATH source ${PROJECT_SOURCE_DIR} ${file})
  file(CONFIGURE OUTPUT ${out} @ONLY CONTENT [=[
// Made by CMake from @source@.
#include <string_view>

namespace @space@ {
extern const std::string_view @symbol@;
const std::string_view @symbol@ = R"embedded(@text@)embedded";
}  // namespace @space@
]=])
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${file})
  target_sources(${target} PRIVATE ${out})
endfunction()
