# Makes the game's asset folder in the build: ${FW_ASSET_DIR}.
#   art/, sounds/  baked by fw_artbake and fw_soundsynth (rebuilt when a tool changes)
#   everything else in assets/ is linked, so an edited level is seen at once.
set(FW_ART_OUT ${FW_ASSET_DIR}/art/atlas@1x.json ${FW_ASSET_DIR}/art/atlas@2x.json
  ${FW_ASSET_DIR}/art/atlas@1x.png ${FW_ASSET_DIR}/art/atlas@2x.png)
add_custom_command(OUTPUT ${FW_ART_OUT}
  COMMAND fw_artbake --out ${FW_ASSET_DIR}/art > ${CMAKE_BINARY_DIR}/artbake.log
  DEPENDS fw_artbake
  COMMENT "Baking the art")
set(FW_SOUND_OUT ${FW_ASSET_DIR}/sounds/SoundConfigs.json)
add_custom_command(OUTPUT ${FW_SOUND_OUT}
  COMMAND fw_soundsynth ${FW_ASSET_DIR}/sounds > ${CMAKE_BINARY_DIR}/soundsynth.log
  DEPENDS fw_soundsynth
  COMMENT "Making the sounds")
add_custom_target(fw_asset_links ALL
  COMMAND ${CMAKE_COMMAND} -DSRC=${CMAKE_SOURCE_DIR}/assets -DDST=${FW_ASSET_DIR} -P ${CMAKE_SOURCE_DIR}/cmake/LinkAssets.cmake
  VERBATIM)
add_custom_target(fw_assets ALL DEPENDS ${FW_ART_OUT} ${FW_SOUND_OUT} fw_asset_links)
