// Control, transformations and attributes of the kernel.
#include "gks/gks.h"

#include <algorithm>

#include "gks/gks_state.h"
#include "gks/gks_transform.h"

namespace {

// The whole NDC range, in the member order xmin, xmax, ymin, ymax; workstation windows and the
// viewports of transformations must lie inside it.
const Glimit unitSquare{0, 1, 0, 1};

// Predefined polyline bundles: the four line types, then a thick solid line.
std::array<Glnbundl, bundleCount> predefinedLines() {
  std::array<Glnbundl, bundleCount> bundles{};
  for (int type = 1; type <= 4; ++type) bundles[static_cast<std::size_t>(type - 1)].type = type;
  // Bundle n sits at element n - 1, so this is bundle 5; the loop stops at 4 and leaves it the
  // default type 1.
  bundles[4].width = 2.0;
  return bundles;
}

// Predefined polymarker bundles: the five marker types; bundle 4 is a circle half as
// large again as the standard size.
std::array<Gmkbundl, bundleCount> predefinedMarkers() {
  std::array<Gmkbundl, bundleCount> bundles{};
  for (int type = 1; type <= 5; ++type) bundles[static_cast<std::size_t>(type - 1)].type = type;
  bundles[3].size = 1.5;
  return bundles;
}

// The window and viewport setters pass 1 as lowest, which keeps transformation 0 out of their
// reach; selection and priority pass 0, since 0 may take part there. Callers index the table with
// tnr only after this check.
bool validTransformation(int tnr, int lowest, const char* function) {
  if (tnr >= lowest && tnr < transformationCount) return true;
  reportError(errTransformation, function);
  return false;
}

bool validRect(const Glimit& r, const char* function) {
  if (validRectangle(r)) return true;
  reportError(errRectangle, function);
  return false;
}

// Fills the entry's screen flag, colour count and display size before opening the driver. Only one
// screen workstation may be open at a time: a second gets null, which gopenws reports as
// errCannotOpen, just as it does a null from the type's own open.
std::unique_ptr<Workstation> openDriver(std::string_view connection, const WorkstationType& type,
                                        OpenWorkstation& entry) {
  const KernelState& k = kernelState();
  if (type.screen) {
    const bool screenInUse = std::any_of(k.workstations.begin(), k.workstations.end(),
                                         [](const auto& open) { return open.second.screen; });
    if (screenInUse) return nullptr;
  }
  entry.screen = type.screen;
  entry.colourCount = type.colourCount;
  entry.display = type.displaySize();
  return type.open(connection);
}

}  // namespace

void gopengks(std::FILE* errorFile, const WorkstationTypes& types) {
  KernelState& k = kernelState();
  if (k.open) {
    reportError(errNotClosed, "gopengks");
    return;
  }
  // The reset has to come before the assignments below, which it would otherwise wipe out.
  k = KernelState{};
  k.open = true;
  k.errorFile = errorFile;
  k.types = types;
  k.priorities = initialPriorities(transformationCount);
}

void gclosegks() {
  KernelState& k = kernelState();
  // Workstations have to be closed first; one still open is refused with the same error as a
  // closed kernel.
  if (!k.open || !k.workstations.empty()) {
    reportError(errNotOpen, "gclosegks");
    return;
  }
  k = KernelState{};
}

// Reports no errors and checks no state: without workstations the loop does nothing. Active
// drivers are deactivated before the reset removes their entries.
void gemergencyclosegks() {
  KernelState& k = kernelState();
  for (auto& [id, ws] : k.workstations) {
    if (ws.active) ws.driver->deactivate();
  }
  k = KernelState{};
}

void gopenws(int ws, std::string_view connection, std::string_view type) {
  constexpr const char* function = "gopenws";
  if (!kernelOpen(errKernelClosed, function)) return;
  KernelState& k = kernelState();
  if (ws < 1) return reportError(errWorkstationId, function);
  if (k.workstations.contains(ws)) return reportError(errWorkstationOpen, function);
  const WorkstationType* found = findWorkstationType(type);
  if (found == nullptr) return reportError(errTypeDoesNotExist, function);
  // The entry is built locally and joins the kernel's table only at the end, so that a failed open
  // leaves no half-made workstation there.
  OpenWorkstation entry;
  entry.lineBundles = predefinedLines();
  entry.markerBundles = predefinedMarkers();
  entry.driver = openDriver(connection, *found, entry);
  if (!entry.driver) return reportError(errCannotOpen, function);
  // Needs the display size that openDriver has just filled in. Until ginitloc or ginitstring sets
  // another area, echo may use the whole surface.
  entry.locator.echoArea = Glimit{0, entry.display.deviceX, 0, entry.display.deviceY};
  entry.string.echoArea = entry.locator.echoArea;
  k.workstations.emplace(ws, std::move(entry));
}

void gclosews(int ws) {
  OpenWorkstation* entry = openWorkstation(ws, errNotWorkstationOpen, "gclosews");
  if (entry == nullptr) return;
  // An active workstation has to go through gdeactivatews first, so that its driver is not removed
  // while still active.
  if (entry->active) return reportError(errWorkstationActive, "gclosews");
  kernelState().workstations.erase(ws);
}

void gactivatews(int ws) {
  OpenWorkstation* entry = openWorkstation(ws, errNoWorkstationState, "gactivatews");
  if (entry == nullptr) return;
  if (entry->active) return reportError(errWorkstationActive, "gactivatews");
  entry->active = true;
  const KernelState& k = kernelState();
  // gselnormtran tells only active drivers about a selection, so one that was inactive until now
  // is handed the current viewport here.
  entry->driver->activate(k.transformations[static_cast<std::size_t>(k.current)].viewport);
}

void gdeactivatews(int ws) {
  OpenWorkstation* entry = openWorkstation(ws, errNoneActive, "gdeactivatews");
  if (entry == nullptr) return;
  if (!entry->active) return reportError(errWorkstationNotActive, "gdeactivatews");
  entry->active = false;
  entry->driver->deactivate();
}

void gclearws(int ws, Gclrflag flag) {
  OpenWorkstation* entry = openWorkstation(ws, errNoWorkstationState, "gclearws");
  if (entry != nullptr) entry->driver->clear(flag);
}

void gsetwswindow(int ws, const Glimit& window) {
  OpenWorkstation* entry = openWorkstation(ws, errNotWorkstationOpen, "gsetwswindow");
  if (entry == nullptr || !validRect(window, "gsetwswindow")) return;
  if (!contains(unitSquare, window)) return reportError(errWsWindowOutsideNdc, "gsetwswindow");
  entry->driver->setWindow(window);
}

void gsetwsviewport(int ws, const Glimit& viewport) {
  OpenWorkstation* entry = openWorkstation(ws, errNotWorkstationOpen, "gsetwsviewport");
  if (entry == nullptr || !validRect(viewport, "gsetwsviewport")) return;
  // Device coordinates are metres counted from zero: on a display 0.3 wide, a viewport with xmax
  // 0.35 is refused.
  const Glimit surface{0, entry->display.deviceX, 0, entry->display.deviceY};
  if (!contains(surface, viewport)) {
    return reportError(errWsViewportOutsideDisplay, "gsetwsviewport");
  }
  entry->driver->setViewport(viewport);
}

void gsetwindow(int tnr, const Glimit& window) {
  if (!kernelOpen(errKernelClosed, "gsetwindow")) return;
  if (!validTransformation(tnr, 1, "gsetwindow") || !validRect(window, "gsetwindow")) return;
  kernelState().transformations[static_cast<std::size_t>(tnr)].window = window;
}

void gsetviewport(int tnr, const Glimit& viewport) {
  if (!kernelOpen(errKernelClosed, "gsetviewport")) return;
  if (!validTransformation(tnr, 1, "gsetviewport") || !validRect(viewport, "gsetviewport")) return;
  if (!contains(unitSquare, viewport)) return reportError(errViewportOutsideNdc, "gsetviewport");
  kernelState().transformations[static_cast<std::size_t>(tnr)].viewport = viewport;
}

void gselnormtran(int tnr) {
  if (!kernelOpen(errKernelClosed, "gselnormtran")) return;
  if (!validTransformation(tnr, 0, "gselnormtran")) return;
  KernelState& k = kernelState();
  if (tnr == k.current) return;
  k.current = tnr;
  for (auto& [id, ws] : k.workstations) {
    if (ws.active) {
      ws.driver->selectTransformation(k.transformations[static_cast<std::size_t>(tnr)].viewport);
    }
  }
}

void gsetviewportpri(int tnr, int refTnr, Gvpri priority) {
  if (!kernelOpen(errKernelClosed, "gsetviewportpri")) return;
  if (!validTransformation(tnr, 0, "gsetviewportpri") ||
      !validTransformation(refTnr, 0, "gsetviewportpri")) {
    return;
  }
  // The order changed here decides which transformation greqloc reports where viewports overlap.
  setPriority(kernelState().priorities, tnr, refTnr, priority);
}
