#include "view/letter_layer.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <set>
#include <tuple>
#include <unordered_map>
#include <utility>

namespace {

// Cells that share an edge may differ by rounding in the last digits.
constexpr double touching = 1e-9;

bool boxesOverlap(const Glimit& a, const Glimit& b) {
  return a.xmin < b.xmax - touching && b.xmin < a.xmax - touching && a.ymin < b.ymax - touching &&
         b.ymin < a.ymax - touching;
}

// Placed letters (held where they are stored) by squares of the normalized plane, so that
// a new letter is compared with its neighbours only: a letter's cells span a few squares.
class PlacedLetters {
 public:
  bool overlapsAny(const ScreenLetter& letter) const {
    for (const Glimit& box : letter.boxes) {
      for (const std::int64_t square : squaresOf(box)) {
        const auto found = squares_.find(square);
        if (found == squares_.end()) continue;
        for (const ScreenLetter* placed : found->second) {
          if (lettersOverlap(letter, *placed)) return true;
        }
      }
    }
    return false;
  }
  void add(const ScreenLetter& letter) {
    for (const Glimit& box : letter.boxes) {
      for (const std::int64_t square : squaresOf(box)) squares_[square].push_back(&letter);
    }
  }

 private:
  static constexpr double side = 0.05;
  // Far off the screen every letter falls into the squares of the border: compared with
  // more letters there, never missed.
  static std::int64_t indexOf(double v) {
    if (!std::isfinite(v)) return 0;
    return static_cast<std::int64_t>(std::floor(std::clamp(v, -10.0, 10.0) / side));
  }
  static std::vector<std::int64_t> squaresOf(const Glimit& box) {
    std::vector<std::int64_t> squares;
    for (std::int64_t i = indexOf(box.xmin); i <= indexOf(box.xmax); ++i) {
      for (std::int64_t j = indexOf(box.ymin); j <= indexOf(box.ymax); ++j) {
        squares.push_back(i * 4096 + j);
      }
    }
    return squares;
  }
  std::unordered_map<std::int64_t, std::vector<const ScreenLetter*>> squares_;
};

// The letters that show: those of the cut first, then the others, each in the order
// drawn, every one that overlaps none placed before it.
std::vector<ScreenLetter> lettersShown(const std::vector<LetterSet>& sets) {
  std::vector<ScreenLetter> shown;
  PlacedLetters placed;
  for (const bool ofCut : {true, false}) {
    for (const LetterSet& set : sets) {
      for (const ScreenLetter& letter : set) {
        if (letter.ofCut != ofCut || placed.overlapsAny(letter)) continue;
        placed.add(letter);
        shown.push_back(letter);
      }
    }
  }
  return shown;
}

using LetterKey = std::tuple<int, double, double, std::string>;

LetterKey keyOf(const ScreenLetter& letter) {
  const Gpoint at = letter.images.empty() ? Gpoint{} : letter.images.front();
  return {letter.transform, at.x, at.y, letter.name};
}

// The letters of from that are (in) or are not (!in) among those of other.
std::vector<ScreenLetter> lettersOf(const std::vector<ScreenLetter>& from, bool in,
                                    const std::vector<ScreenLetter>& other) {
  std::set<LetterKey> keys;
  for (const ScreenLetter& letter : other) keys.insert(keyOf(letter));
  std::vector<ScreenLetter> found;
  for (const ScreenLetter& letter : from) {
    if (keys.contains(keyOf(letter)) == in) found.push_back(letter);
  }
  return found;
}

bool samePlaces(const LetterSet& a, const LetterSet& b) {
  const auto samePlace = [](const ScreenLetter& p, const ScreenLetter& q) {
    return p.transform == q.transform && p.images.size() == q.images.size() &&
           std::equal(p.images.begin(), p.images.end(), q.images.begin(),
                      [](const Gpoint& u, const Gpoint& v) { return u.x == v.x && u.y == v.y; });
  };
  return std::equal(a.begin(), a.end(), b.begin(), b.end(), samePlace);
}

// The drawing whose letters stand where these stand, the latest first.
std::vector<LetterSet>::iterator drawingOf(LetterLayer& layer, const LetterSet& set) {
  const auto found = std::find_if(layer.sets.rbegin(), layer.sets.rend(),
                                  [&](const LetterSet& s) { return samePlaces(s, set); });
  return found == layer.sets.rend() ? layer.sets.end() : std::prev(found.base());
}

LetterChange relayout(LetterLayer& layer) {
  std::vector<ScreenLetter> shown = lettersShown(layer.sets);
  LetterChange change{lettersOf(layer.shown, false, shown), lettersOf(shown, false, layer.shown)};
  layer.shown = std::move(shown);
  return change;
}

}  // namespace

bool lettersOverlap(const ScreenLetter& a, const ScreenLetter& b) {
  for (const Glimit& p : a.boxes) {
    for (const Glimit& q : b.boxes) {
      if (boxesOverlap(p, q)) return true;
    }
  }
  return false;
}

LetterChange addLetters(LetterLayer& layer, LetterSet set) {
  if (set.empty()) return {};
  const auto drawn = drawingOf(layer, set);
  if (drawn != layer.sets.end()) return {{}, lettersOf(*drawn, true, layer.shown)};
  layer.sets.push_back(std::move(set));
  return relayout(layer);
}

LetterChange removeLetters(LetterLayer& layer, const LetterSet& set) {
  if (set.empty()) return {};
  const auto drawn = drawingOf(layer, set);
  if (drawn == layer.sets.end()) return {};
  layer.sets.erase(drawn);
  return relayout(layer);
}
