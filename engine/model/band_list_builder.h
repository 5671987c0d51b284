#pragma once
// The ordered band list while the report's SortBands builds it.
#include <unordered_set>
#include <vector>

class TQRCustomBand;
class TQRController;

class TQRBandListBuilder {
 public:
  // Nothing for null, a band being destroyed or one already in the list;
  // otherwise the band, then its child band, that one's child band, ...
  void AppendBandChain(TQRCustomBand* band);
  bool Contains(const TQRCustomBand* band) const { return members_.contains(band); }
  // False when the level's bands are already being collected (levels whose
  // masters loop are collected once).
  bool EnterLevel(const TQRController* level) { return levels_.insert(level).second; }
  std::vector<TQRCustomBand*> Take() { return std::move(list_); }

 private:
  std::vector<TQRCustomBand*> list_;
  std::unordered_set<const TQRCustomBand*> members_;
  std::unordered_set<const TQRController*> levels_;
};
