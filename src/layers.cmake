# The layers of the program, one row per folder of src/: the folder, then the folders right
# below it. A file may include the headers of its own folder and of every folder below it,
# directly or further down; nothing else. The folders after PRIVATE are for the folder of
# the row alone: the folders above it do not reach them through it. A subfolder
# (commands/schnitt/) is part of its top folder's layer and needs no row; a new folder of
# src/ needs one, and the layer_includes test fails until it has it.
#
# The drivers (raster, postscript) are known to the workstation types alone: everything
# above the kernel draws through it. model and geometry compute: they draw nothing and ask
# nothing.
set(VISTRANO_LAYERS "")
macro(vistrano_layer_row folder)
  list(APPEND VISTRANO_LAYERS ${folder})
  set(VISTRANO_BELOW_${folder} ${ARGN})
  set(VISTRANO_PRIVATE_${folder} "")
  list(FIND VISTRANO_BELOW_${folder} PRIVATE private_at)
  if(private_at GREATER_EQUAL 0)
    list(SUBLIST VISTRANO_BELOW_${folder} ${private_at} -1 VISTRANO_PRIVATE_${folder})
    list(POP_FRONT VISTRANO_PRIVATE_${folder})
    list(SUBLIST VISTRANO_BELOW_${folder} 0 ${private_at} VISTRANO_BELOW_${folder})
  endif()
endmacro()

vistrano_layer_row(text)
vistrano_layer_row(gks          text)
vistrano_layer_row(platform     gks)
vistrano_layer_row(raster       platform)
vistrano_layer_row(postscript   platform)
vistrano_layer_row(workstations platform PRIVATE raster postscript)
vistrano_layer_row(model        text)
vistrano_layer_row(geometry     model)
vistrano_layer_row(program      geometry platform)
vistrano_layer_row(view         program)
vistrano_layer_row(dialogs      view)
vistrano_layer_row(commands     dialogs)
vistrano_layer_row(shell        commands workstations)

# The folders a file of the folder may include: the folder, the folders of its row, and
# every folder below those but the private ones of their rows.
function(vistrano_layer_reach folder result)
  set(reach ${folder})
  set(next ${VISTRANO_BELOW_${folder}} ${VISTRANO_PRIVATE_${folder}})
  while(next)
    list(POP_FRONT next current)
    if(NOT current IN_LIST reach)
      list(APPEND reach ${current})
      list(APPEND next ${VISTRANO_BELOW_${current}})
    endif()
  endwhile()
  set(${result} ${reach} PARENT_SCOPE)
endfunction()
