# Pictures: every line of assets/images/catalogue.txt becomes one PNG under
# ${WOBI_ASSET_ROOT}/<path>, rendered by rsvg-convert at the listed pixel size
# from an SVG that is either hand-written (assets/images/src/<path>.svg) or
# written into the build tree by one of the generators in assets/images/gen/.
# Each PNG is its own custom command, so the build is incremental and runs in
# parallel; nothing here touches the network.

set(WOBI_IMAGES_DIR ${CMAKE_CURRENT_SOURCE_DIR}/images)
set(WOBI_IMAGES_CATALOGUE ${WOBI_IMAGES_DIR}/catalogue.txt)
set(WOBI_IMAGES_SVG ${CMAKE_BINARY_DIR}/image-svg)

find_program(RSVG_CONVERT rsvg-convert REQUIRED)
find_program(WOBI_PYTHON3 python3 REQUIRED)

# catalogue.txt and every further catalogue-*.txt (one per part of the game).
file(GLOB WOBI_IMAGES_CATALOGUES CONFIGURE_DEPENDS ${WOBI_IMAGES_DIR}/catalogue*.txt)
set(_catalogue_lines)
foreach(_cat IN LISTS WOBI_IMAGES_CATALOGUES)
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${_cat})
  file(STRINGS ${_cat} _cat_lines)
  list(APPEND _catalogue_lines ${_cat_lines})
endforeach()

set(_pngs)
set(_modules)
foreach(_line IN LISTS _catalogue_lines)
  string(REGEX REPLACE "#.*$" "" _line "${_line}")
  string(STRIP "${_line}" _line)
  if(_line STREQUAL "")
    continue()
  endif()
  string(REGEX REPLACE "[ \t]+" ";" _fields "${_line}")
  list(LENGTH _fields _count)
  if(_count LESS 4)
    message(FATAL_ERROR "catalogue.txt: needs 'path width height source': ${_line}")
  endif()
  list(GET _fields 0 _path)
  list(GET _fields 1 _w)
  list(GET _fields 2 _h)
  list(GET _fields 3 _source)
  string(REGEX REPLACE "\\.png$" ".svg" _svg_rel "${_path}")

  if(_source STREQUAL "svg")
    set(_svg ${WOBI_IMAGES_DIR}/src/${_svg_rel})
    if(NOT EXISTS ${_svg})
      message(FATAL_ERROR "catalogue.txt: ${_path} wants the drawing ${_svg}")
    endif()
  elseif(_source MATCHES "^gen:([A-Za-z0-9_]+)$")
    set(_mod ${CMAKE_MATCH_1})
    set(_svg ${WOBI_IMAGES_SVG}/${_svg_rel})
    list(APPEND _modules ${_mod})
    list(APPEND _gen_paths_${_mod} ${_path})
    list(APPEND _gen_svgs_${_mod} ${_svg})
  else()
    message(FATAL_ERROR "catalogue.txt: unknown source '${_source}' for ${_path}")
  endif()

  set(_png ${WOBI_ASSET_ROOT}/${_path})
  get_filename_component(_png_dir ${_png} DIRECTORY)
  add_custom_command(
    OUTPUT ${_png}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${_png_dir}
    COMMAND ${RSVG_CONVERT} -w ${_w} -h ${_h} -o ${_png} ${_svg}
    DEPENDS ${_svg}
    COMMENT "Image ${_path}"
    VERBATIM)
  list(APPEND _pngs ${_png})
endforeach()

# One run of a generator writes all of its SVGs; its depfile names the
# modules it drew on, so a change redraws only what used the changed code.
list(REMOVE_DUPLICATES _modules)
foreach(_mod IN LISTS _modules)
  set(_gen ${WOBI_IMAGES_DIR}/gen/${_mod}.py)
  if(NOT EXISTS ${_gen})
    message(FATAL_ERROR "catalogue.txt: no generator ${_gen}")
  endif()
  add_custom_command(
    OUTPUT ${_gen_svgs_${_mod}}
    COMMAND ${WOBI_PYTHON3} ${WOBI_IMAGES_DIR}/gen/make_svgs.py --depfile ${WOBI_IMAGES_SVG}/${_mod}.d
            ${_mod} ${WOBI_IMAGES_SVG} ${_gen_paths_${_mod}}
    DEPENDS ${WOBI_IMAGES_DIR}/gen/make_svgs.py ${WOBI_IMAGES_DIR}/gen/wobi_svg.py ${_gen}
    DEPFILE ${WOBI_IMAGES_SVG}/${_mod}.d
    COMMENT "Drawing ${_mod}"
    VERBATIM)
endforeach()

# The game never reads system font folders: ship DejaVu Sans with the assets.
set(_fonts)
foreach(_font DejaVuSans.ttf DejaVuSans-Bold.ttf)
  set(_src /usr/share/fonts/truetype/dejavu/${_font})
  if(NOT EXISTS ${_src})
    message(FATAL_ERROR "${_src} is missing: install fonts-dejavu-core")
  endif()
  add_custom_command(
    OUTPUT ${WOBI_ASSET_ROOT}/fonts/${_font}
    COMMAND ${CMAKE_COMMAND} -E copy ${_src} ${WOBI_ASSET_ROOT}/fonts/${_font}
    DEPENDS ${_src}
    VERBATIM)
  list(APPEND _fonts ${WOBI_ASSET_ROOT}/fonts/${_font})
endforeach()

add_custom_target(images DEPENDS ${_pngs} ${_fonts})
add_dependencies(assets images)

# Every built picture with its path on one sheet, for review (not part of ALL),
# with the screens of levels in play that the level tests leave in level_shots/.
set(_contact_also)
foreach(_cat IN LISTS WOBI_IMAGES_CATALOGUES)
  if(NOT _cat STREQUAL WOBI_IMAGES_CATALOGUE)
    list(APPEND _contact_also --also ${_cat})
  endif()
endforeach()
add_custom_target(contact_sheet
  COMMAND ${WOBI_PYTHON3} ${CMAKE_SOURCE_DIR}/tools/contact_sheet.py
          ${WOBI_IMAGES_CATALOGUE} ${WOBI_ASSET_ROOT} ${CMAKE_BINARY_DIR}/contact_sheet.png
          ${_contact_also} --shots ${CMAKE_BINARY_DIR}/level_shots
  DEPENDS ${CMAKE_SOURCE_DIR}/tools/contact_sheet.py
  COMMENT "Contact sheet: ${CMAKE_BINARY_DIR}/contact_sheet.png"
  VERBATIM)
add_dependencies(contact_sheet images)
