// Input devices and inquiries of the kernel.
#include <algorithm>

#include "gks/gks.h"
#include "gks/gks_state.h"
#include "gks/gks_transform.h"

namespace {

// The workstation of an input call, when it has the device.
OpenWorkstation* inputWorkstation(int ws, int device, const char* function) {
  // openWorkstation has already reported the error when it returns nullptr, so reporting again
  // here would log it twice.
  OpenWorkstation* entry = openWorkstation(ws, errNotWorkstationOpen, function);
  if (entry == nullptr) return nullptr;
  // Tested before the device number: device 2 on a workstation without a screen gives errNoInput,
  // not errNoDevice.
  if (!entry->screen) {
    reportError(errNoInput, function);
    return nullptr;
  }
  if (device != 1) {
    reportError(errNoDevice, function);
    return nullptr;
  }
  return entry;
}

bool validEchoArea(const OpenWorkstation& ws, const Glimit& area, const char* function) {
  if (!validRectangle(area)) {
    reportError(errRectangle, function);
    return false;
  }
  // The display spans 0 to deviceX and 0 to deviceY in device coordinates, and the whole echo area
  // must lie within it.
  if (!contains(Glimit{0, ws.display.deviceX, 0, ws.display.deviceY}, area)) {
    reportError(errEchoArea, function);
    return false;
  }
  return true;
}

// Does no range check: tnr must already be within 0 to 20, as ginitloc and ginqnormtran ensure
// before they store or use a number.
const Transformation& transformation(int tnr) {
  return kernelState().transformations[static_cast<std::size_t>(tnr)];
}

// Gathers the viewports into one array indexed by transformation number, because transformationAt
// takes a span of Glimit while the state keeps windows and viewports in pairs.
std::array<Glimit, transformationCount> viewports() {
  std::array<Glimit, transformationCount> all{};
  for (int tnr = 0; tnr < transformationCount; ++tnr) all[tnr] = transformation(tnr).viewport;
  return all;
}

}  // namespace

void ginitloc(int ws, int device, const Gloc& initial, int pet, const Glimit& echoArea,
              const Glocrec& record) {
  constexpr const char* function = "ginitloc";
  OpenWorkstation* entry = inputWorkstation(ws, device, function);
  if (entry == nullptr) return;
  if (initial.transform < 0 || initial.transform >= transformationCount) {
    return reportError(errTransformation, function);
  }
  if (pet < 1 || pet > 5) return reportError(errEchoType, function);
  if (!validEchoArea(*entry, echoArea, function)) return;
  // Stored only after every check has passed, so a rejected call leaves the previous locator
  // settings in force. The position stays in world coordinates until a request maps it.
  entry->locator = LocatorDevice{initial, pet, echoArea, record};
}

void greqloc(int ws, int device, Gqloc* response) {
  OpenWorkstation* entry = inputWorkstation(ws, device, "greqloc");
  if (entry == nullptr) return;
  const LocatorDevice& loc = entry->locator;
  // The window and viewport are read at request time, so changing them after ginitloc moves the
  // initial point on the display.
  const Transformation& start = transformation(loc.initial.transform);
  const Gpoint initial = windowToViewport(start.window, start.viewport, loc.initial.position);
  const auto answer =
      entry->driver->requestLocator(LocatorRequest{initial, loc.pet, loc.echoArea, loc.record});
  if (!answer) {
    response->status = GNONE;
    return;
  }
  const auto all = viewports();
  // Viewports may overlap, so the priority list decides which one the point belongs to; a point
  // outside them all falls back to transformation 0. The number returned can therefore differ from
  // the initial one.
  const int tnr = transformationAt(kernelState().priorities, all, *answer).value_or(0);
  const Transformation& found = transformation(tnr);
  response->status = GOK;
  response->loc = Gloc{tnr, viewportToWindow(found.window, found.viewport, *answer)};
}

void ginitstring(int ws, int device, std::string_view initial, int pet, const Glimit& echoArea,
                 const Gstringrec& record) {
  constexpr const char* function = "ginitstring";
  OpenWorkstation* entry = inputWorkstation(ws, device, function);
  if (entry == nullptr) return;
  if (pet != 1) return reportError(errEchoType, function);
  if (!validEchoArea(*entry, echoArea, function)) return;
  // Must precede the length check: a bufferSize of -1 cast to std::size_t would become the largest
  // value and let any initial string through.
  if (record.bufferSize < 1 || record.position < 1) return reportError(errDataRecord, function);
  if (initial.size() > static_cast<std::size_t>(record.bufferSize)) {
    return reportError(errInitialString, function);
  }
  // Copies the characters, so the caller's buffer need not outlive the call.
  entry->string = StringDevice{std::string(initial), pet, echoArea, record};
}

void greqstring(int ws, int device, Gqstring* response) {
  OpenWorkstation* entry = inputWorkstation(ws, device, "greqstring");
  if (entry == nullptr) return;
  const StringDevice& s = entry->string;
  const auto answer =
      entry->driver->requestString(StringRequest{s.initial, s.pet, s.echoArea, s.record});
  // A request without an answer gives GNONE and also empties the text, whereas greqloc leaves its
  // loc untouched in that case.
  response->status = answer ? GOK : GNONE;
  response->text = answer.value_or("");
}

// Like the other inquiries here, hands its error number back instead of reporting it, and writes
// the result only on success. The driver measures in NDC, so the position is mapped there and the
// extent back to world coordinates.
int ginqtextextent(int ws, const Gpoint& at, std::string_view text, Gextent* extent) {
  const KernelState& k = kernelState();
  if (!k.open) return errNotWorkstationOpen;
  const auto found = k.workstations.find(ws);
  if (found == k.workstations.end()) return errWorkstationNotOpen;
  const Transformation& t = transformation(k.current);
  const Gpoint ndc = windowToViewport(t.window, t.viewport, at);
  const Gextent inNdc = found->second.driver->textExtent(ndc, text, currentTextStyle());
  const auto toWorld = [&t](Gpoint p) { return viewportToWindow(t.window, t.viewport, p); };
  extent->concat = toWorld(inNdc.concat);
  std::transform(inNdc.corners.begin(), inNdc.corners.end(), extent->corners.begin(), toWorld);
  return 0;
}

int ginqmaxdssize(std::string_view type, Gdspsize* size) {
  if (!kernelState().open) return errKernelClosed;
  const WorkstationType* found = findWorkstationType(type);
  if (found == nullptr) return errTypeDoesNotExist;
  *size = found->displaySize();
  return 0;
}

// Answers from the workstation type alone, so no workstation of that type has to be open.
int ginqdefloc(std::string_view type, int device, Gdefloc* result) {
  if (!kernelState().open) return errKernelClosed;
  const WorkstationType* found = findWorkstationType(type);
  if (found == nullptr) return errTypeDoesNotExist;
  if (!found->screen) return errNoInput;
  if (device != 1) return errNoDevice;
  const Gdspsize display = found->displaySize();
  result->position = Gpoint{0.5, 0.5};
  // The same echo types that ginitloc accepts.
  result->pets = {1, 2, 3, 4, 5};
  result->echoArea = Glimit{0, display.deviceX, 0, display.deviceY};
  return 0;
}

int ginqnormtran(int tnr, Glimit* window, Glimit* viewport) {
  if (!kernelState().open) return errKernelClosed;
  if (tnr < 0 || tnr >= transformationCount) return errTransformation;
  *window = transformation(tnr).window;
  *viewport = transformation(tnr).viewport;
  return 0;
}

int ginqcurntrannum(int* tnr) {
  if (!kernelState().open) return errKernelClosed;
  *tnr = kernelState().current;
  return 0;
}

int ginqopenws(std::vector<int>* workstations) {
  if (!kernelState().open) return errKernelClosed;
  // Drops whatever the caller's vector held. The map is ordered by key, so workstations opened as
  // 3, then 1 are listed as 1, 3.
  workstations->clear();
  for (const auto& [id, ws] : kernelState().workstations) workstations->push_back(id);
  return 0;
}

int ginqactivews(std::vector<int>* workstations) {
  if (!kernelState().open) return errKernelClosed;
  workstations->clear();
  for (const auto& [id, ws] : kernelState().workstations) {
    if (ws.active) workstations->push_back(id);
  }
  return 0;
}
