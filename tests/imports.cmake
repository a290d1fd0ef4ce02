# Corvana.exe imports only what Windows 5.2 x64 has: a script, no Wine.
add_test(NAME program_imports
         COMMAND ${CMAKE_COMMAND} -DOBJDUMP=${CMAKE_OBJDUMP} -DEXE=$<TARGET_FILE:Corvana>
                 -DLIST=${CMAKE_CURRENT_SOURCE_DIR}/imports/ProgramImports.txt
                 -P ${CMAKE_CURRENT_SOURCE_DIR}/imports/ProgramImports.cmake)
set_tests_properties(program_imports PROPERTIES TIMEOUT 60)
