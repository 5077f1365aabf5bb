// The program-wide state, made once in main and passed by reference to the shell,
// the commands and the view. Grouped by the subsystem that owns each value.
#pragma once

#include <array>
#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

#include "gks/gks.h"
#include "model/solid.h"
#include "platform/drives.h"
#include "platform/platform.h"
#include "program/prompt_button.h"
#include "program/screen_letters.h"

// Start-up, main loop, keys (shell).
struct ShellState {
  int quitRequested = 0;        // non-zero ends the main loop; set by /A and by Beenden
  int psWorkstation = 0;        // 2 while the PostScript workstation is open
  int psActive = 0;             // 1 while drawings also go to the PostScript file
  bool psWriteFailed = false;   // a write to the PostScript file failed; nothing more goes there
  int psWriteError = 0;         // the errno of that failure
  double snapTolerance = 0.05;  // 0.01 with /G
  int currentMenu = 1;
  int currentEntry = 1;
  int startDrive = 3;  // 1 = A:, 2 = B:, 3 = C:
  int currentDrive = 3;
};

// The identifier of the screen workstation.
inline constexpr int screenWs = 1;

// Workstation choice and screen layout.
struct LayoutState {
  std::string workstationType;
  int screenWorkstation = screenWs;
  double displaySizeX = 0;
  double displaySizeY = 0;
  double screenAspect = 0.75;  // displaySizeY / displaySizeX
  double pixelWidth = 1.0 / 640;
  double pixelHeight = 1.0 / 200;
  int inkColour = 1;
  int textColour = 2;
  int frameColour = 3;
  int sectionFillColour = 3;
  int accentColour = 5;
  Glimit menuEchoArea;     // the full-screen echo area of menu requests (device coordinates)
  Glimit defaultEchoArea;  // the locator's default echo area
  Glimit pictureEchoArea;  // the picture area, echo area of requests on the solid (device)
};

// The hiddenEdgeKind of Massiv: hidden edges are not drawn.
inline constexpr int massiveKind = 6;

// Camera and projection.
struct ViewState {
  double viewScale = 0.4;
  double pictureShape = 1.0;  // 0.8 / (screenAspect - 0.055)
  float eyeDistance = 16.0f;
  float eyeOffset = 0.2f;
  int centralView = 0;
  int stereoView = 0;
  int hiddenEdgeKind = 3;  // massiveKind with Massiv on
};

// The Extras switches and the edge divisions of point picking.
struct Settings {
  int hatchSection = 0;
  int pointsOnEdges = 1;
  int cutHorizontal = 1;
  int showNames = 0;
  int divisionCount = 0;
  std::string divisionDigits;
};

// Point picking: where the next locator request on the solid starts.
struct PickState {
  int echoType = 3;              // 3 tracking cross before the first point, 4 rubber line after
  Gpoint initialPosition{0, 0};  // picture position the next request starts from
  int pickedFace = -1;           // index of the face the last accepted point was chosen on
};

// Turning steps of the move and view commands.
struct TurnState {
  double turnStep = std::acos(-1.0) / 18;
  double turnSin = std::sin(std::acos(-1.0) / 18);
  double turnCos = std::cos(std::acos(-1.0) / 18);
  std::array<double, 9> rotation{};
};

// The prompt area: mouse or keyboard form of every dialog, and the last prompt pick.
struct PromptState {
  int mousePresent = 0;  // 1 when a mouse driver answered the reset at the title screen
  int pickStatus = 0;    // last locator result in the prompt area
  int pickTransform = 20;
  Gpoint pickPoint{0, 4};
  Glimit echoArea;           // the prompt echo area (device coordinates)
  bool menuWaiting = false;  // the menu waits for a choice, the prompt area free
  std::string noticeHead;    // a confirmation kept to show (code page 437), empty when none
  std::string noticeName;    // the file or printer it names
  std::vector<std::string> noticeShown;  // its lines on the prompt from line 1, while shown
};

// The interactive commands: a click inside one of these buttons of the current prompt
// layout stands for the key code in its value.
struct CommandState {
  std::array<PromptButton, 12> promptButtons{};
};

// The menu bar: per menu its title (9 characters used) and six entries (10 characters),
// code page 437, blank-padded; character 10 of a switch entry holds its mark.
using MenuText = std::array<char, 10>;
struct MenuState {
  std::array<std::array<MenuText, 7>, 5> menuTexts{};
  char onMark = static_cast<char>(237);
  char offMark = 'o';
  Gloc pickPosition{1, {0, 0}};  // initial position of the next menu request
};

// The solids the program holds.
struct SolidSlots {
  Solid workSolid;
  Solid solidBackup;
  Solid undoSolid;  // the work solid before the last split that kept a part, or as loaded
  Solid section;
  Solid sectionBackup;
  Solid netSolid;
};

// One name of the load list: the 12 characters shown, and the file it stands for.
struct FileEntry {
  std::string shown;               // code page 437, blank-padded to 12
  std::filesystem::path fileName;  // the file in the current drive's directory
};

// The drives and the file list of the load and save dialogs.
struct FileDialogState {
  Drives drives = startDrives();
  std::array<int, 3> driveAvailable{};  // per drive, 1 when it could be made current
  std::vector<FileEntry> fileList;      // the .p files, then the .fig files
  int firstVisible = 1;                 // 1-based index of the name on prompt line 1
};

struct Program {
  explicit Program(Platform& p) : platform(p) {}
  Platform& platform;
  ShellState shell;
  LayoutState layout;
  ViewState view;
  Settings settings;
  PickState pick;
  TurnState turn;
  PromptState prompt;
  CommandState commands;
  MenuState menu;
  SolidSlots slots;
  FileDialogState fileDialog;
  LetterLayer letters;  // the corner letters on the screen, emptied with the picture
};
