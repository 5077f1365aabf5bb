# The layers of the program, one row per folder of src/: the folder, then the folders right
# below it. A file may include the headers of its own folder and of every folder below it,
# directly or further down; nothing else. The folders after PRIVATE are for the folder of
# the row alone: the folders above it do not reach them through it.
#
# A row "commands/*" is the row of every subfolder of commands/ that has none of its own:
# each such subfolder is a layer of its own, so that a new menu folder needs no row and
# may not include another menu's. "commands/*" below a folder names all of them. A
# subfolder of a layer with a plain row (view/x/) is part of that layer. A new folder of
# src/ needs a row; the layer_includes test fails until it has one.
#
# The drivers (raster, postscript) are known to the workstation types alone: everything
# above the kernel draws through it. model and geometry compute: they draw nothing and ask
# nothing.
set(VISTRANO_LAYER_ROWS "")
macro(vistrano_layer_row folder)
  list(APPEND VISTRANO_LAYER_ROWS ${folder})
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
vistrano_layer_row(files)
vistrano_layer_row(gks             text)
vistrano_layer_row(platform        gks files)
vistrano_layer_row(raster          platform)
vistrano_layer_row(postscript      platform)
vistrano_layer_row(vector          platform)
vistrano_layer_row(workstations    platform PRIVATE raster postscript vector)
vistrano_layer_row(model           text files)
vistrano_layer_row(geometry        model)
vistrano_layer_row(program         geometry platform)
vistrano_layer_row(view            program)
vistrano_layer_row(dialogs         view)
vistrano_layer_row(commands/common dialogs)
vistrano_layer_row(commands/*      commands/common)
vistrano_layer_row(shell           commands/* workstations)

# The layers of the source tree at root (src/): the folders of the rows, a row "x/*" for
# every subfolder of x without a row of its own.
function(vistrano_layers root result)
  set(layers "")
  foreach(row ${VISTRANO_LAYER_ROWS})
    if(row MATCHES "^(.+)/\\*$")
      file(GLOB subfolders LIST_DIRECTORIES true RELATIVE ${root} ${root}/${CMAKE_MATCH_1}/*)
      foreach(subfolder ${subfolders})
        if(IS_DIRECTORY ${root}/${subfolder} AND NOT subfolder IN_LIST VISTRANO_LAYER_ROWS)
          list(APPEND layers ${subfolder})
        endif()
      endforeach()
    else()
      list(APPEND layers ${row})
    endif()
  endforeach()
  set(${result} ${layers} PARENT_SCOPE)
endfunction()

# The row a layer follows: its own, or that of its parent's "x/*".
function(vistrano_layer_row_of layer result)
  set(row "")
  if(layer IN_LIST VISTRANO_LAYER_ROWS)
    set(row ${layer})
  elseif(layer MATCHES "^(.+)/[^/]+$")
    set(parent_row "${CMAKE_MATCH_1}/*")
    if(parent_row IN_LIST VISTRANO_LAYER_ROWS)
      set(row ${parent_row})
    endif()
  endif()
  set(${result} ${row} PARENT_SCOPE)
endfunction()

# The layer a path under root holds (a source file, or what an include names): the folder
# of the first one or two of its parts that is a layer; empty when none is.
function(vistrano_layer_of root path result)
  vistrano_layers(${root} layers)
  set(layer "")
  if(path MATCHES "^([^/]+)/([^/]+)/")
    set(layer "${CMAKE_MATCH_1}/${CMAKE_MATCH_2}")
  endif()
  if(NOT layer IN_LIST layers AND path MATCHES "^([^/]+)/")
    set(layer ${CMAKE_MATCH_1})
  endif()
  if(NOT layer IN_LIST layers)
    set(layer "")
  endif()
  set(${result} ${layer} PARENT_SCOPE)
endfunction()

# The folders a file of the layer may include: the layer, the folders of its row, and
# every folder below those but the private ones of their rows.
function(vistrano_layer_reach root layer result)
  vistrano_layers(${root} layers)
  vistrano_layer_row_of(${layer} row)
  set(reach ${layer})
  set(next ${VISTRANO_BELOW_${row}} ${VISTRANO_PRIVATE_${row}})
  while(next)
    list(POP_FRONT next current)
    if(current MATCHES "^(.+)/\\*$")
      foreach(candidate ${layers})
        vistrano_layer_row_of(${candidate} candidate_row)
        if(candidate_row STREQUAL current)
          list(APPEND next ${candidate})
        endif()
      endforeach()
    elseif(NOT current IN_LIST reach)
      list(APPEND reach ${current})
      vistrano_layer_row_of(${current} current_row)
      list(APPEND next ${VISTRANO_BELOW_${current_row}})
    endif()
  endwhile()
  set(${result} ${reach} PARENT_SCOPE)
endfunction()
