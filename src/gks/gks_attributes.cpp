// Aspect source flags, representations and individual attributes of the kernel.
#include <cmath>

#include "gks/gks.h"
#include "gks/gks_state.h"

namespace {

// Gives the setters their shared entry to the current attributes. The result is null when
// kernelOpen refuses, so each setter tests it before checking its own argument or writing.
Attributes* attributes(const char* function) {
  if (!kernelOpen(errKernelClosed, function)) return nullptr;
  return &kernelState().attributes;
}

// Indices count from 1 up to and including bundleCount, while the tables they address count from
// 0.
bool validBundleIndex(int index, int error, const char* function) {
  if (index >= 1 && index <= bundleCount) return true;
  reportError(error, function);
  return false;
}

// Hands the condition back after reporting, so that checks can be chained with || and stop at the
// first failure, which is then the only one reported.
bool checked(bool ok, int error, const char* function) {
  if (!ok) reportError(error, function);
  return ok;
}

// NaN fails both comparisons and is therefore refused as well.
bool unitIntensity(double v) {
  return v >= 0 && v <= 1;
}

}  // namespace

// Replaces all thirteen flags at once, so a caller changing one aspect must supply the other
// twelve too.
void gsetasf(const Gasfs& flags) {
  if (Attributes* a = attributes("gsetasf")) a->asf = flags;
}

void gsetcolourrep(int ws, int index, const Gcobundl& rep) {
  constexpr const char* function = "gsetcolourrep";
  OpenWorkstation* entry = openWorkstation(ws, errNotWorkstationOpen, function);
  if (entry == nullptr || !validColour(index, function)) return;
  // The upper limit depends on the workstation: with a colourCount of 16, index 15 passes and 16
  // is refused.
  if (!checked(index < entry->colourCount, errColourIndex, function)) return;
  const bool inRange =
      unitIntensity(rep.red) && unitIntensity(rep.green) && unitIntensity(rep.blue);
  if (!checked(inRange, errColourRange, function)) return;
  // Reached only when all three intensities are in range, so a refused colour never gets to the
  // driver. Unlike line and marker bundles, the colour is not stored in the workstation's entry
  // here.
  entry->driver->setColourRep(index, rep);
}

void gsetlinerep(int ws, int index, const Glnbundl& rep) {
  constexpr const char* function = "gsetlinerep";
  OpenWorkstation* entry = openWorkstation(ws, errNotWorkstationOpen, function);
  if (entry == nullptr || !validBundleIndex(index, errLineIndex, function)) return;
  // The whole bundle is checked before anything is stored, so one bad member leaves the previous
  // bundle intact.
  if (!checked(rep.type > 0, errLineType, function) ||
      !checked(rep.width >= 0, errLineWidth, function) || !validColour(rep.colour, function)) {
    return;
  }
  // Bundle 1 sits in slot 0. The table belongs to this workstation, so the same index can mean
  // another style on a different one.
  entry->lineBundles[static_cast<std::size_t>(index - 1)] = rep;
}

void gsetmarkerrep(int ws, int index, const Gmkbundl& rep) {
  constexpr const char* function = "gsetmarkerrep";
  OpenWorkstation* entry = openWorkstation(ws, errNotWorkstationOpen, function);
  if (entry == nullptr || !validBundleIndex(index, errMarkerIndex, function)) return;
  if (!checked(rep.type > 0, errMarkerType, function) ||
      !checked(rep.size >= 0, errMarkerSize, function) || !validColour(rep.colour, function)) {
    return;
  }
  entry->markerBundles[static_cast<std::size_t>(index - 1)] = rep;
}

// Stores only the number, not a copy of the bundle, because the bundles are held per workstation.
void gsetlineindex(int index) {
  Attributes* a = attributes("gsetlineindex");
  if (a != nullptr && validBundleIndex(index, errLineIndex, "gsetlineindex")) a->lineIndex = index;
}

void gsetlinetype(int type) {
  Attributes* a = attributes("gsetlinetype");
  // Any positive type passes, not just the four that Glnbundl lists; 0 and negative types leave
  // the old one in place.
  if (a != nullptr && checked(type > 0, errLineType, "gsetlinetype")) a->line.type = type;
}

void gsetlinewidth(double width) {
  Attributes* a = attributes("gsetlinewidth");
  // Zero is a valid width here, whereas character height and expansion must be above zero.
  if (a != nullptr && checked(width >= 0, errLineWidth, "gsetlinewidth")) a->line.width = width;
}

void gsetlinecolour(int colour) {
  Attributes* a = attributes("gsetlinecolour");
  // The attribute is shared by all workstations, so there is no single colourCount to compare the
  // index with.
  if (a != nullptr && validColour(colour, "gsetlinecolour")) a->line.colour = colour;
}

void gsetmarkerindex(int index) {
  Attributes* a = attributes("gsetmarkerindex");
  if (a != nullptr && validBundleIndex(index, errMarkerIndex, "gsetmarkerindex")) {
    a->markerIndex = index;
  }
}

void gsetmarkertype(int type) {
  Attributes* a = attributes("gsetmarkertype");
  if (a != nullptr && checked(type > 0, errMarkerType, "gsetmarkertype")) a->marker.type = type;
}

void gsetmarkersize(double size) {
  Attributes* a = attributes("gsetmarkersize");
  if (a != nullptr && checked(size >= 0, errMarkerSize, "gsetmarkersize")) a->marker.size = size;
}

void gsetmarkercolour(int colour) {
  Attributes* a = attributes("gsetmarkercolour");
  if (a != nullptr && validColour(colour, "gsetmarkercolour")) a->marker.colour = colour;
}

void gsetfillintstye(Gflinter style) {
  if (Attributes* a = attributes("gsetfillintstye")) a->fillInterior = style;
}

void gsetfillstyle(int index) {
  Attributes* a = attributes("gsetfillstyle");
  // Zero is the only index refused; negative ones are accepted.
  if (a != nullptr && checked(index != 0, errStyleIndex, "gsetfillstyle")) a->fillStyle = index;
}

void gsetfillcolour(int colour) {
  Attributes* a = attributes("gsetfillcolour");
  if (a != nullptr && validColour(colour, "gsetfillcolour")) a->fillColour = colour;
}

void gsetcharheight(double height) {
  Attributes* a = attributes("gsetcharheight");
  if (a != nullptr && checked(height > 0, errCharHeight, "gsetcharheight")) a->charHeight = height;
}

void gsettextfontprec(const Gtxfp& fontPrecision) {
  Attributes* a = attributes("gsettextfontprec");
  if (a != nullptr && checked(fontPrecision.font >= 1 && fontPrecision.font <= 3, errTextFont,
                              "gsettextfontprec")) {
    // Only the font is kept. The precision is not read, as string precision is the only one
    // offered.
    a->textFont = fontPrecision.font;
  }
}

void gsetcharexp(double expansion) {
  Attributes* a = attributes("gsetcharexp");
  if (a != nullptr && checked(expansion > 0, errCharExpansion, "gsetcharexp")) {
    a->charExpansion = expansion;
  }
}

void gsetcharspace(double spacing) {
  // Spacing has no range check, so zero and negative values are stored as given.
  if (Attributes* a = attributes("gsetcharspace")) a->charSpacing = spacing;
}

void gsettextalign(const Gtxalign& align) {
  // Horizontal and vertical alignment are replaced together; a member the caller leaves at its
  // default resets that direction to normal.
  if (Attributes* a = attributes("gsettextalign")) a->align = align;
}

void gsettextcolour(int colour) {
  Attributes* a = attributes("gsettextcolour");
  if (a != nullptr && validColour(colour, "gsettextcolour")) a->textColour = colour;
}
