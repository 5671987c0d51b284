#pragma once
// Platform-internal: the EMF records the player draws or keeps state from,
// one handler per record type, found through one table. A handler raises
// EInvalidGraphic for a record that does not hold what it claims.
#include <string>
#include <vector>

#include "platform/graphics/emf_record.h"
#include "platform/graphics/meta_player.h"

namespace folian::graphics {

// What the handlers share while one metafile plays.
struct EmfPlayback {
  explicit EmfPlayback(MetaPlayer& target) : player(target) {}
  MetaPlayer& player;
  // Kept from text to text: most records of a page are texts.
  std::u16string text;
  std::vector<double> dx;
};

using EmfHandler = void (*)(EmfPlayback& playback, const EmfRecord& record);

// The handler of `type`; none for kinds the player does not draw.
EmfHandler EmfHandlerFor(LongWord type);

// Pictures (emf_picture_records.cpp).
void PlayBitBlt(EmfPlayback& playback, const EmfRecord& record);
void PlayStretchBlt(EmfPlayback& playback, const EmfRecord& record);
void PlayMaskBlt(EmfPlayback& playback, const EmfRecord& record);
void PlayStretchDibits(EmfPlayback& playback, const EmfRecord& record);
void PlaySetDibitsToDevice(EmfPlayback& playback, const EmfRecord& record);
void PlayAlphaBlend(EmfPlayback& playback, const EmfRecord& record);
void PlayTransparentBlt(EmfPlayback& playback, const EmfRecord& record);
void PlayDibPatternBrush(EmfPlayback& playback, const EmfRecord& record);

// Texts (emf_text_records.cpp).
void PlayWideText(EmfPlayback& playback, const EmfRecord& record);
void PlayNarrowText(EmfPlayback& playback, const EmfRecord& record);

}  // namespace folian::graphics
