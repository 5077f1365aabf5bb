// The program-wide state, made once in main and passed by reference to the shell,
// the commands and the view. Grouped by the subsystem that owns each value.
#pragma once

#include <array>
#include <cmath>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "gks/gks.h"
#include "model/solid.h"
#include "platform/drives.h"
#include "platform/platform.h"
#include "program/prompt_button.h"
#include "program/screen_letters.h"
#include "program/transformations.h"
#include "program/workstations.h"

// Start-up, main loop, keys (shell).
struct ShellState {
  bool quitRequested = false;     // ends the main loop; set by /A and by Beenden
  int currentMenu = 1;            // the menu shown, 1 (Körper) to 5 (Info)
  int currentEntry = 1;           // the entry of that menu last chosen or under the cursor, 1 to 6
  int startDrive = 3;             // the drive the program started on: 1 = A:, 2 = B:, 3 = C:
  bool pageWriteFailed = false;   // the last PDF or SVG page could not be written
  std::string workName = "bild";  // the name of the file last loaded, without its extension
};

// The PostScript file of /P: every drawSolid also goes there while writing is on.
struct PostScriptState {
  bool open = false;         // the PostScript workstation is open
  bool active = false;       // writing is on (Alt-P)
  bool writeFailed = false;  // a write to the file failed; nothing more goes there
  int writeError = 0;        // the errno of that failure
};

// Workstation choice and screen layout.
struct LayoutState {
  std::string workstationType;     // the screen's type: "vga", or as WSTYPE names it
  double displaySizeX = 0;         // width of the display surface (device coordinates)
  double displaySizeY = 0;         // its height
  double screenAspect = 0.75;      // displaySizeY / displaySizeX
  double pixelWidth = 1.0 / 640;   // one pixel's width, as a fraction of the screen's
  double pixelHeight = 1.0 / 200;  // one pixel's height, as a fraction of the screen's
  int inkColour = 1;               // colour index of the solid's edges
  int textColour = 2;              // of texts, letters and the PostScript mark
  int frameColour = 3;             // of the box frames
  int sectionFillColour = 3;       // of the section and of the first stereo image
  int accentColour = 5;            // of the second stereo image
  Glimit menuEchoArea;     // the full-screen echo area of menu requests (device coordinates)
  Glimit defaultEchoArea;  // the locator's default echo area
  Glimit pictureEchoArea;  // the picture area, echo area of requests on the solid (device)
};

// Camera and projection.
struct ViewState {
  double viewScale = 0.4;     // model units to picture units (Größer, Kleiner)
  double pictureShape = 1.0;  // y stretch of the picture: 0.8 / (screenAspect - 0.055)
  float eyeDistance = 16.0f;  // the eye's distance from the centre in central projection
  float eyeOffset = 0.2f;     // half the distance between the eyes in stereo
  bool centralView = false;   // Zentral (or Stereo) instead of Parallel
  bool stereoView = false;    // Stereo: two images, one per eye
  bool massive = false;       // Massiv: hidden edges are not drawn
};

// The Extras switches and the edge divisions of point picking.
struct Settings {
  bool hatchSection = false;     // Schraffur: the section drawn as a hatched area
  bool pointsOnEdges = true;     // Kanten: points are picked on edges and corners only
  bool cutUpright = false;       // Senkrecht: the default cut of Bewegen stands upright
  bool showNames = false;        // Namen: letters at the corners
  bool divisionsActive = false;  // picking offers the division points of divisionDigits
  std::string divisionDigits;    // the chosen digits, "1 2": digit k cuts edges in k + 1
};

// Point picking: how near counts as on, and where the next locator request on the
// solid starts.
struct PickState {
  double snapTolerance = 0.05;  // how near counts as on a point, edge or plane; 0.01 with /G
  // The echo: the tracking cross before the first point, the rubber line after it.
  int echoType = locatorEcho::trackingCross;
  Gpoint initialPosition{0, 0};  // picture position the next request starts from
  int pickedFace = -1;           // index of the face the last accepted point was chosen on
};

// Turning steps of the move and view commands.
struct TurnState {
  double turnStep = std::acos(-1.0) / 18;  // the angle of one turn: 10 degrees, 1 in small steps
  std::array<double, 9> rotation{};        // the matrix of the turn being applied, row by row
};

// The prompt area: mouse or keyboard form of every dialog, and the last prompt pick.
struct PromptState {
  bool mousePresent = false;  // a mouse driver answered the reset at the title screen
  int pickStatus = 0;         // last locator result in the prompt area
  int pickTransform = promptTransformation;  // the transformation of the last prompt pick
  Gpoint pickPoint{0, 4};                    // its point, where the next prompt request starts
  std::optional<int> pickKey;                // the key that ended the last request, when one did
  int pickWheel = 0;         // a request that the wheel may end: 1 or -1 for its notch, else 0
  Glimit echoArea;           // the prompt echo area (device coordinates)
  bool menuWaiting = false;  // the menu waits for a choice, the prompt area free
  std::string noticeHead;    // a confirmation kept to show (code page 437), empty when none
  std::string noticeName;    // the file or printer it names
  std::vector<std::string> noticeShown;  // its lines on the prompt from line 1, while shown
};

// The interactive commands: a click inside one of these buttons of the current prompt
// layout stands for the key code in its value.
struct CommandState {
  std::array<PromptButton, 12> promptButtons{};  // a rectangle turned inside out is none
  // The keys a notch of the mouse wheel stands for, away from and towards the user; 0
  // while it stands for none.
  std::array<int, 2> wheelKeys{};
  bool pictureDrags = false;  // a press of the left button in the picture starts a drag
};

// The menu bar: per menu its title (9 characters used) and six entries (10 characters),
// code page 437, blank-padded; character 10 of a switch entry holds its mark.
using MenuText = std::array<char, 10>;
struct MenuState {
  std::array<std::array<MenuText, 7>, 5> menuTexts{};  // per menu the title, then the entries
  char onMark = static_cast<char>(237);                // the mark of a switch that is on
  char offMark = 'o';                                  // and of one that is off
  Gloc pickPosition{pictureView, {0, 0}};              // initial position of the next menu request
  bool cursorShown = false;  // with a mouse: the keyboard cursor shows, once a cursor key moved it
};

// The solids the program holds.
struct SolidSlots {
  Solid workSolid;      // the solid on the screen
  Solid solidBackup;    // the work solid as loaded or kept, for the undo of a turn or size
  Solid undoSolid;      // the work solid before the last split that kept a part, or as loaded
  Solid section;        // the cut: its plane as the only face, and the polygon it cuts out
  Solid sectionBackup;  // the cut before a command changed it, to bring it back
  Solid netSolid;       // the unfolded net while Körpernetz shows it, else empty
};

// Whether the solid is the cut in its slot: drawn as a section, lettered after the work
// solid, on the page of the solid drawn before it.
inline bool isSection(const SolidSlots& slots, const Solid& solid) {
  return &solid == &slots.section;
}

// One name of the load list: the 12 characters shown, the whole name, and the file it
// stands for.
struct FileEntry {
  std::string shown;               // code page 437, blank-padded to 12
  std::string whole;               // code page 437, as shown when it is not cut
  std::filesystem::path fileName;  // the file in the current drive's directory
};

// The drives and the file list of the load and save dialogs.
struct FileDialogState {
  Drives drives = startDrives();         // the three drives and the current one
  std::array<bool, 3> driveAvailable{};  // per drive, whether it could be made current
  std::vector<FileEntry> fileList;       // the .p files, then the .fig files
  int firstVisible = 1;                  // 1-based index of the name on prompt line 1
  std::string keptWork;  // the work as Speichern would write it, at the last Laden or Speichern
};

struct Program {
  explicit Program(Platform& p) : platform(p) {}
  Platform& platform;          // the screen, keyboard, mouse, clock and trace
  ShellState shell;            // the main loop and the menu position
  PostScriptState postscript;  // the PostScript file of /P
  LayoutState layout;          // the screen and its colours
  ViewState view;              // camera and projection
  Settings settings;           // the Extras switches and the edge divisions
  PickState pick;              // point picking on the solid
  TurnState turn;              // turning steps
  PromptState prompt;          // the prompt area and the mouse
  CommandState commands;       // the buttons of the current prompt
  MenuState menu;              // the menu texts and marks
  SolidSlots slots;            // the solids
  FileDialogState fileDialog;  // drives and file list of Laden and Speichern
  LetterLayer letters;         // the corner letters on the screen, emptied with the picture
};
