// The graphics kernel: the subset of GKS the program uses, under the C-binding names.
//
// The kernel keeps its state list (open workstations, normalization transformations,
// input priorities, current attributes, bundles per workstation, input device data)
// from gopengks to gclosegks. It checks state and arguments once, reports errors to
// the error file as "GKS error %d in function %s\n", maps world coordinates through the
// selected normalization transformation to normalized device coordinates (NDC), resolves
// bundled and individual attributes per workstation, and hands NDC and resolved styles
// to the workstation drivers (workstation.h).
#pragma once

#include <array>
#include <cstdio>
#include <span>
#include <string>
#include <string_view>
#include <vector>

struct WorkstationTypes;

struct Gpoint {
  double x = 0;
  double y = 0;
};

struct Glimit {
  double xmin = 0;
  double xmax = 1;
  double ymin = 0;
  double ymax = 1;
};

enum Gclrflag { GCONDITIONALLY = 0, GALWAYS = 1 };
enum Gasf { GBUNDLED = 0, GINDIVIDUAL = 1 };
enum Gflinter { GHOLLOW = 0, GSOLID = 1, GPATTERN = 2, GHATCH = 3 };
enum Gtxhor { GAH_NORMAL = 0, GAH_LEFT = 1, GAH_CENTRE = 2, GAH_RIGHT = 3 };
enum Gtxver {
  GAV_NORMAL = 0,
  GAV_TOP = 1,
  GAV_CAP = 2,
  GAV_HALF = 3,
  GAV_BASE = 4,
  GAV_BOTTOM = 5
};
enum Gvpri { GHIGHER = 0, GLOWER = 1 };
enum Gistat { GOK = 0, GNONE = 1 };  // request status: point/text given, or cancelled

// Prompt and echo types of the locator, by the standard's numbers; 1 is a device's default.
namespace locatorEcho {
inline constexpr int crosshair = 2;
inline constexpr int trackingCross = 3;
inline constexpr int rubberLine = 4;
inline constexpr int rubberBox = 5;
}  // namespace locatorEcho

// Standard order: line type, line width, line colour, marker type, marker size, marker
// colour, text font and precision, character expansion, character spacing, text colour,
// fill interior style, fill style index, fill colour.
using Gasfs = std::array<Gasf, 13>;

// Text fonts of the screen: 1 its hardware font, 2 a narrower face of it for long lines;
// 3 the pages' font, whose texts are UTF-8 (a screen shows them in font 1).
struct Gtxfp {
  int font = 1;
  int prec = 0;  // 0 string precision, the only one the workstations offer
};

struct Gtxalign {
  Gtxhor hor = GAH_NORMAL;
  Gtxver ver = GAV_NORMAL;
};

struct Gcobundl {
  double red = 0;
  double green = 0;
  double blue = 0;
};

struct Glnbundl {
  int type = 1;  // 1 solid, 2 dashed, 3 dotted, 4 dash-dotted
  double width = 1.0;
  int colour = 1;
};

struct Gmkbundl {
  int type = 3;  // 1 dot, 2 plus, 3 asterisk, 4 circle, 5 diagonal cross
  double size = 1.0;
  int colour = 1;
};

// Text extent: concatenation point and the four corners (lower left, lower right,
// upper right, upper left), in world coordinates of the selected transformation.
struct Gextent {
  Gpoint concat;
  std::array<Gpoint, 4> corners;
};

// Maximum display surface of a workstation type.
struct Gdspsize {
  double deviceX = 0;  // metres
  double deviceY = 0;
  int rasterX = 0;
  int rasterY = 0;
};

struct Gloc {
  int transform = 0;
  Gpoint position;
};

struct Gqloc {
  Gistat status = GNONE;
  Gloc loc;
};

// The locator data record: whether the cursor starts where the device's last request ended
// (a mouse stays where it is) instead of at the initial position, and what else than a
// point ends a request.
struct Glocrec {
  bool keepCursorPosition = false;
  // With the mouse the request also ends, without a point, when a key waits to be read
  // (endOnKey; the key stays waiting) or the wheel was turned (endOnWheel; its notches
  // stay counted). Turns of the wheel that end nothing are dropped.
  bool endOnKey = false;
  bool endOnWheel = false;
  // With the mouse the keys move the cursor as they do without one, Return choosing the
  // point under it and Esc cancelling.
  bool steerByKeys = false;
};

struct Gdefloc {
  Gpoint position;        // default initial position, NDC
  std::vector<int> pets;  // supported prompt/echo types
  Glimit echoArea;        // device coordinates (metres)
  Glocrec record;
};

struct Gstringrec {
  int bufferSize = 80;
  int position = 1;  // initial cursor position, 1-based
};

struct Gqstring {
  Gistat status = GNONE;
  std::string text;  // code page 437
};

// Control. The types are the workstations the kernel can open (workstation.h).
void gopengks(std::FILE* errorFile, const WorkstationTypes& types);
void gclosegks();
// Deactivates and closes every open workstation, then closes the kernel; safe in any state.
void gemergencyclosegks();
void gopenws(int ws, std::string_view connection, std::string_view type);
void gclosews(int ws);
void gactivatews(int ws);
void gdeactivatews(int ws);
void gclearws(int ws, Gclrflag flag);

// Transformations.
void gsetwswindow(int ws, const Glimit& window);
void gsetwsviewport(int ws, const Glimit& viewport);
void gsetwindow(int tnr, const Glimit& window);
void gsetviewport(int tnr, const Glimit& viewport);
void gselnormtran(int tnr);
void gsetviewportpri(int tnr, int refTnr, Gvpri priority);

// Attributes.
void gsetasf(const Gasfs& flags);
void gsetcolourrep(int ws, int index, const Gcobundl& rep);
void gsetlinerep(int ws, int index, const Glnbundl& rep);
void gsetmarkerrep(int ws, int index, const Gmkbundl& rep);
void gsetlineindex(int index);
void gsetlinetype(int type);
void gsetlinewidth(double width);
void gsetlinecolour(int colour);
void gsetmarkerindex(int index);
void gsetmarkertype(int type);
void gsetmarkersize(double size);
void gsetmarkercolour(int colour);
void gsetfillintstye(Gflinter style);
void gsetfillstyle(int index);
void gsetfillcolour(int colour);
void gsetcharheight(double height);
void gsetcharexp(double expansion);
void gsetcharspace(double spacing);
void gsettextfontprec(const Gtxfp& fontPrecision);
void gsettextalign(const Gtxalign& align);
void gsettextcolour(int colour);

// Output primitives, in world coordinates of the selected transformation. Text is
// code page 437.
void gpolyline(std::span<const Gpoint> points);
void gpolymarker(std::span<const Gpoint> points);
void gfillarea(std::span<const Gpoint> points);
void gtext(const Gpoint& at, std::string_view text);

// Input.
void ginitloc(int ws, int device, const Gloc& initial, int pet, const Glimit& echoArea,
              const Glocrec& record);
void greqloc(int ws, int device, Gqloc* response);
void ginitstring(int ws, int device, std::string_view initial, int pet, const Glimit& echoArea,
                 const Gstringrec& record);
void greqstring(int ws, int device, Gqstring* response);

// Inquiries; each returns an error indicator, 0 when the answer is valid.
int ginqtextextent(int ws, const Gpoint& at, std::string_view text, Gextent* extent);
int ginqmaxdssize(std::string_view type, Gdspsize* size);
int ginqdefloc(std::string_view type, int device, Gdefloc* result);
int ginqnormtran(int tnr, Glimit* window, Glimit* viewport);
int ginqcurntrannum(int* tnr);
int ginqopenws(std::vector<int>* workstations);    // identifiers of the open workstations
int ginqactivews(std::vector<int>* workstations);  // identifiers of the active ones
