# Music and sound effects: ABC scores under music/, sox recipes under sfx/,
# rendered into ${WOBI_ASSET_ROOT}/snd/. Each file depends on its own source
# and its render script only, so the build redoes just what changed, and the
# renders run in parallel.
set(WOBI_SND_DIR ${WOBI_ASSET_ROOT}/snd)
set(WOBI_RENDER_MUSIC ${CMAKE_SOURCE_DIR}/tools/render_music.sh)
set(WOBI_RENDER_SFX ${CMAKE_SOURCE_DIR}/tools/render_sfx.sh)
set(WOBI_SOUND_FILES)

# The world tracks and the boss track loop; the closing track plays once.
set(WOBI_LOOPED_TRACKS flute western Factory air cave medieval Academic fire boss)
set(WOBI_ONCE_TRACKS end)

function(wobi_music name mode)
  set(score ${CMAKE_CURRENT_SOURCE_DIR}/music/${name}.abc)
  set(output ${WOBI_SND_DIR}/${name}.ogg)
  add_custom_command(OUTPUT ${output}
    COMMAND ${WOBI_RENDER_MUSIC} ${score} ${output} ${mode}
    DEPENDS ${score} ${WOBI_RENDER_MUSIC}
    COMMENT "Rendering snd/${name}.ogg"
    VERBATIM)
  set(WOBI_SOUND_FILES ${WOBI_SOUND_FILES} ${output} PARENT_SCOPE)
endfunction()

foreach(track ${WOBI_LOOPED_TRACKS})
  wobi_music(${track} loop)
endforeach()
foreach(track ${WOBI_ONCE_TRACKS})
  wobi_music(${track} once)
endforeach()

# Effects by their path under snd/; the recipe is sfx/<file name without
# extension>.sh.
set(WOBI_EFFECTS
  deathBell.mp3 win.mp3
  FX/switch.mp3 FX/wick.ogg FX/explosion.mp3
  FX/gunA.mp3 FX/gun.ogg FX/gunC.mp3 FX/reload.ogg
  FX/clang1.ogg FX/clang2.ogg FX/clang3.ogg
  FX/arrow.ogg FX/swoosh1.ogg FX/swoosh2.ogg FX/swoosh3.ogg FX/flame.ogg)

# Pieces that several recipes share.
file(GLOB WOBI_SFX_SHARED CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/sfx/*.inc)

foreach(effect ${WOBI_EFFECTS})
  get_filename_component(stem ${effect} NAME_WE)
  set(recipe ${CMAKE_CURRENT_SOURCE_DIR}/sfx/${stem}.sh)
  set(output ${WOBI_SND_DIR}/${effect})
  add_custom_command(OUTPUT ${output}
    COMMAND ${WOBI_RENDER_SFX} ${recipe} ${output}
    DEPENDS ${recipe} ${WOBI_SFX_SHARED} ${WOBI_RENDER_SFX}
    COMMENT "Rendering snd/${effect}"
    VERBATIM)
  list(APPEND WOBI_SOUND_FILES ${output})
endforeach()

add_custom_target(sounds DEPENDS ${WOBI_SOUND_FILES})
add_dependencies(assets sounds)
