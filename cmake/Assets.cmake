# Makes the game's asset folder in the build: ${FW_ASSET_DIR}.
#   art/, sounds/  baked by fw_artbake and fw_soundsynth (rebuilt when a tool changes)
#   fonts/*.font   glyph pages baked by fw_fontbake
#   everything else in assets/ is linked, so an edited level is seen at once.
set(FW_ART_OUT ${FW_ASSET_DIR}/art/atlas@1x.json ${FW_ASSET_DIR}/art/atlas@2x.json
  ${FW_ASSET_DIR}/art/atlas@1x.png ${FW_ASSET_DIR}/art/atlas@2x.png
  ${FW_ASSET_DIR}/art/atlas_home@1x.json ${FW_ASSET_DIR}/art/atlas_home@2x.json
  ${FW_ASSET_DIR}/art/atlas_home@1x.png ${FW_ASSET_DIR}/art/atlas_home@2x.png)
add_custom_command(OUTPUT ${FW_ART_OUT}
  COMMAND fw_artbake --out ${FW_ASSET_DIR}/art > ${CMAKE_BINARY_DIR}/artbake.log
  DEPENDS fw_artbake
  COMMENT "Baking the art")
set(FW_SOUND_OUT ${FW_ASSET_DIR}/sounds/SoundConfigs.json)
add_custom_command(OUTPUT ${FW_SOUND_OUT}
  COMMAND fw_soundsynth ${FW_ASSET_DIR}/sounds > ${CMAKE_BINARY_DIR}/soundsynth.log
  DEPENDS fw_soundsynth
  COMMENT "Making the sounds")
# The game loads the baked page; the TrueType file stays for tools and tests.
set(FW_FONT_OUT ${FW_ASSET_DIR}/fonts/Comfortaa-Bold.font)
add_custom_command(OUTPUT ${FW_FONT_OUT}
  COMMAND ${CMAKE_COMMAND} -E make_directory ${FW_ASSET_DIR}/fonts
  COMMAND fw_fontbake ${CMAKE_SOURCE_DIR}/assets/fonts/Comfortaa-Bold.ttf ${FW_FONT_OUT} > ${CMAKE_BINARY_DIR}/fontbake.log
  DEPENDS fw_fontbake fw_asset_links ${CMAKE_SOURCE_DIR}/assets/fonts/Comfortaa-Bold.ttf
  COMMENT "Baking the font")
add_custom_target(fw_asset_links ALL
  COMMAND ${CMAKE_COMMAND} -DSRC=${CMAKE_SOURCE_DIR}/assets -DDST=${FW_ASSET_DIR} -P ${CMAKE_SOURCE_DIR}/cmake/LinkAssets.cmake
  VERBATIM)
add_custom_target(fw_assets ALL DEPENDS ${FW_ART_OUT} ${FW_SOUND_OUT} ${FW_FONT_OUT} fw_asset_links)
