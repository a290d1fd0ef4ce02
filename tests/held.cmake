# What the program's own windows hold: the main window, its panels and every
# dialog, worked in the test's own process beside windows of another one.
corvana_test(held_tests
  SOURCES framework/TestWindows.cpp framework/TargetProcess.cpp framework/ModalScript.cpp
          framework/ProcessObjects.cpp panel/PanelFixture.cpp match/MatchFixture.cpp dialogs/PreviewWindows.cpp framework/Pixels.cpp
          notemenu/Steps.cpp framework/FontDialogFace.cpp note/Mouse.cpp search/SearchControls.cpp text/ShownTip.cpp
          held/ProgramWindowsHeldTest.cpp
  RESOURCES held/HeldTest.rc
  TIMEOUT 240)
add_dependencies(held_tests corvana_targets)
