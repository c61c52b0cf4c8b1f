# Include folders that hold only what a target may include.
#
# The sources include the project's headers by their path from src/ ("data/store/store.h").
# With src/ itself on the path, "ui/..." would compile in src/data too; instead each library
# gets a folder in the build that links to its own folders of src/ alone, and sees those of
# the layers below through the libraries it links (tandelo_layer_folders).
#
# Every Qt module's target puts Qt's top include folder on the path of whatever links it, and
# through it <QtWidgets/QWidget> would compile in a library that links Qt Core alone. Each
# module the project uses gets a folder in the build that links to that module's headers
# alone, in the top folder's place: <QtGui/...> then compiles only where Qt Gui is linked
# (tandelo_qt_module_folders).
#
# A path relative to the including file ("../ui/...") and one through the folders every
# compiler searches (<qt6/QtWidgets/...>) still get past include folders; .ci/run and ctest
# refuse those with tools/includes/check_includes.py.

set(TANDELO_INCLUDE_ROOTS ${PROJECT_BINARY_DIR}/include_roots)

# tandelo_layer_folders(target folder...): the target, and whatever links it, includes from
# the given folders of src/ by their names.
function(tandelo_layer_folders target)
  set(root ${TANDELO_INCLUDE_ROOTS}/${target})
  file(MAKE_DIRECTORY ${root})
  foreach(folder IN LISTS ARGN)
    file(CREATE_LINK ${PROJECT_SOURCE_DIR}/src/${folder} ${root}/${folder} SYMBOLIC)
  endforeach()
  target_include_directories(${target} PUBLIC ${root})
endfunction()

# tandelo_qt_module_folders(module...): gives each named module (Core, Gui, ...) a folder of
# its own in place of Qt's top include folder, which leaves the targets that carry it.
function(tandelo_qt_module_folders)
  get_target_property(core_folders Qt6::Core INTERFACE_INCLUDE_DIRECTORIES)
  set(top)
  foreach(folder IN LISTS core_folders)
    if(IS_DIRECTORY ${folder}/QtCore)
      set(top ${folder})
    endif()
  endforeach()
  if(NOT top)
    message(FATAL_ERROR "Qt's top include folder is not among Qt6::Core's: ${core_folders}")
  endif()
  foreach(module IN LISTS ARGN ITEMS Platform GlobalConfig)
    if(NOT TARGET Qt6::${module})
      continue()
    endif()
    get_target_property(folders Qt6::${module} INTERFACE_INCLUDE_DIRECTORIES)
    list(REMOVE_ITEM folders ${top})
    if(IS_DIRECTORY ${top}/Qt${module})
      set(own ${TANDELO_INCLUDE_ROOTS}/qt/Qt${module})
      file(MAKE_DIRECTORY ${own})
      file(CREATE_LINK ${top}/Qt${module} ${own}/Qt${module} SYMBOLIC)
      list(APPEND folders ${own})
    endif()
    set_target_properties(Qt6::${module} PROPERTIES INTERFACE_INCLUDE_DIRECTORIES "${folders}")
  endforeach()
endfunction()
