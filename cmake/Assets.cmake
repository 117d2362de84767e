find_package(Python3 3.9 REQUIRED COMPONENTS Interpreter)

set(KIV_ASSET_DIR ${CMAKE_BINARY_DIR}/assets CACHE PATH "Where the pictures and sounds are baked to")

file(GLOB_RECURSE asset_sources CONFIGURE_DEPENDS assets/*.py assets/*.txt assets/*.svg)
add_custom_command(
  OUTPUT ${KIV_ASSET_DIR}/catalogue.txt
  COMMAND Python3::Interpreter -B ${PROJECT_SOURCE_DIR}/assets/build.py ${KIV_ASSET_DIR}
  DEPENDS ${asset_sources}
  COMMENT "Baking pictures and sounds")
add_custom_target(kiv_assets ALL DEPENDS ${KIV_ASSET_DIR}/catalogue.txt)

# The programs look for their assets beside themselves.
if(NOT KIV_ASSET_DIR STREQUAL "${CMAKE_BINARY_DIR}/assets")
  file(CREATE_LINK ${KIV_ASSET_DIR} ${CMAKE_BINARY_DIR}/assets SYMBOLIC)
endif()
