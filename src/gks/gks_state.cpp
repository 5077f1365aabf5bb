/*
 * Holds the kernel's single state object and the checks that guard access to it. The checks build
 * on one another: openWorkstation runs kernelOpen before it looks at the identifier, and each
 * failure is reported once, where it is found.
 */
#include "gks/gks_state.h"

KernelState& kernelState() {
  static KernelState state;
  return state;
}

void reportError(int error, const char* function) {
  std::FILE* file = kernelState().open ? kernelState().errorFile : stderr;
  // An open kernel with a null error file drops the message.
  if (file == nullptr) return;
  std::fprintf(file, "GKS error %d in function %s\n", error, function);
  std::fflush(file);
}

bool kernelOpen(int error, const char* function) {
  if (kernelState().open) return true;
  reportError(error, function);
  return false;
}

OpenWorkstation* openWorkstation(int ws, int stateError, const char* function) {
  if (!kernelOpen(stateError, function)) return nullptr;
  KernelState& k = kernelState();
  if (ws < 1) {
    reportError(errWorkstationId, function);
    return nullptr;
  }
  const auto found = k.workstations.find(ws);
  if (found == k.workstations.end()) {
    reportError(errWorkstationNotOpen, function);
    return nullptr;
  }
  // Points into the map, so it stays valid until this entry is erased; opening other workstations
  // does not move it.
  return &found->second;
}

bool validColour(int colour, const char* function) {
  if (colour >= 0) return true;
  reportError(errColourNegative, function);
  return false;
}

const WorkstationType* findWorkstationType(std::string_view name) {
  for (const WorkstationType& type : kernelState().types.types) {
    if (type.name == name) return &type;
  }
  return nullptr;
}
