#include "commands/ansicht/net_command.h"

#include <algorithm>
#include <optional>
#include <utility>
#include <vector>

#include "commands/ansicht/net_unfolding.h"
#include "commands/ansicht/net_view.h"
#include "commands/common/face_on.h"
#include "commands/common/point_picking.h"
#include "commands/common/scene_redraw.h"
#include "commands/common/scoped_value.h"
#include "dialogs/prompt.h"
#include "dialogs/prompt_dialogs.h"
#include "model/lists.h"
#include "platform/cp437.h"
#include "program/program.h"
#include "program/transformations.h"
#include "view/corner_labels.h"
#include "view/projection.h"
#include "view/scene.h"
#include "view/visibility.h"

namespace {

// The 1-based position of the face the user chose, or none.
std::optional<int> chooseMiddleFace(Program& program) {
  const ScopedValue anywhere(program.settings.pointsOnEdges, false);
  showPromptLine(program, 2, cp437("Welche Fläche"));
  showPromptLine(program, 3, "in der Mitte?");
  const std::optional<int> face = chooseFace(program);
  erasePromptLine(program, 2, cp437("Welche Fläche"));
  erasePromptLine(program, 3, "in der Mitte?");
  return face;
}

void moveToFront(std::vector<Face>& faces, int index1) {
  const auto chosen = faces.begin() + (index1 - 1);
  std::rotate(faces.begin(), chosen, chosen + 1);
}

// For the length of the net: parallel projection, the cut kept aside (the section slot
// holds one face polygon after the other) and the net slot in use. Everything is put
// back at the end, also when the program is shut down meanwhile.
class NetScope {
 public:
  explicit NetScope(Program& program)
      : program_(program),
        central_(program.view.centralView),
        stereo_(program.view.stereoView),
        cut_(std::move(program.slots.section)) {
    program.slots.section = Solid{};
    program.view.centralView = false;
    program.view.stereoView = false;
  }
  ~NetScope() {
    program_.view.centralView = central_;
    program_.view.stereoView = stereo_;
    SolidSlots& slots = program_.slots;
    slots.section = std::move(cut_);
    releaseSolid(slots.netSolid);
    classifySectionSides(slots.section, slots.workSolid, program_.view,
                         program_.pick.snapTolerance);
  }
  NetScope(const NetScope&) = delete;
  NetScope& operator=(const NetScope&) = delete;

  const Solid& cut() const { return cut_; }

  // Central (and stereo) projection back for the work solid; the net itself is shown flat.
  void projectWorkSolidAsBefore() {
    ViewState& view = program_.view;
    if (!central_) return;
    view.centralView = central_;
    view.stereoView = stereo_;
    projectVertices(program_.slots.workSolid.vertices, view);
    view.stereoView = false;
  }

 private:
  Program& program_;
  bool central_;
  bool stereo_;
  Solid cut_;
};

}  // namespace

void showNet(Program& program) {
  SolidSlots& slots = program.slots;
  if (slots.workSolid.vertices.empty()) return;
  const std::optional<int> face = chooseMiddleFace(program);
  if (!face) return;
  moveToFront(slots.workSolid.faces, *face);
  clearPicture(program);
  frameView(program, leftView);
  drawSolid(program, slots.workSolid, leftView);
  drawSolid(program, slots.section, leftView);
  if (!program.settings.showNames) labelCorners(program, slots.section, 1, false, true);
  frameView(program, rightView);
  buildNet(program, rightView);
  clearPromptArea(program);
  clearPicture(program);
  drawScene(program);
}

void buildNet(Program& program, int view) {
  NetScope scope(program);
  projectVertices(program.slots.workSolid.vertices, program.view);
  NetCorners corners;
  unfoldNet(program, scope.cut(), corners, view);
  gselnormtran(view);
  const int solidLetters =
      program.settings.showNames ? static_cast<int>(program.slots.workSolid.vertices.size()) : 0;
  labelNet(program, program.slots.netSolid, corners, solidLetters + 1, true);
  scope.projectWorkSolidAsBefore();
  waitForOk(program, 7);
  netView(program, corners);
}
