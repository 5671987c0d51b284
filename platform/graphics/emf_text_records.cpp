// The text records of an enhanced metafile: UTF-16 or Windows-1252 text at
// a reference point, with an optional box and one advance per character.
#include <uemf.h>

#include <algorithm>
#include <cstddef>
#include <string_view>

#include "platform/graphics/emf_handlers.h"
#include "platform/rtl/codepage.h"

namespace folian::graphics {
namespace {

void PlayText(EmfPlayback& p, const EmfRecord& r, bool wide) {
  const auto& rec = r.As<U_EMREXTTEXTOUTW>();
  const U_EMRTEXT& t = rec.emrtext;
  constexpr std::size_t kTextAt = offsetof(U_EMREXTTEXTOUTW, emrtext);
  std::size_t after = kTextAt + sizeof(U_EMRTEXT);
  TRect rect;
  const bool hasRect = !(t.fOptions & U_ETO_NO_RECT);
  if (hasRect) {
    U_RECTL rc;
    std::memcpy(&rc, r.Bytes(after, sizeof rc).data(), sizeof rc);
    rect = {rc.left, rc.top, rc.right, rc.bottom};
    after += sizeof(U_RECTL);
  }
  const LongWord offDx = Load32(r.Bytes(after, 4).data());
  const std::size_t n = t.nChars;
  if (n > r.Size()) CorruptMetafile();
  if (wide) {
    std::span<const Byte> units = r.Bytes(t.offString, n * sizeof(char16_t));
    p.text.resize(n);
    if (n) std::memcpy(p.text.data(), units.data(), units.size());
  } else {
    std::span<const Byte> bytes = r.Bytes(t.offString, n);
    p.text = Utf8ToUtf16(Cp1252ToUtf8(std::string_view(reinterpret_cast<const char*>(bytes.data()), n)));
  }
  if (t.fOptions & U_ETO_GLYPH_INDEX) return;  // glyph numbers of a font we do not have
  // One advance per character; a narrow text has one UTF-16 unit per byte.
  p.dx.clear();
  if (offDx != 0 && n > 0) {
    const std::size_t step = (t.fOptions & U_ETO_PDY) ? 2 : 1;
    std::span<const Byte> advances = r.Bytes(offDx, n * step * sizeof(Integer));
    const std::size_t count = std::min(n, p.text.size());
    for (std::size_t i = 0; i < count; ++i)
      p.dx.push_back(static_cast<Integer>(Load32(advances.data() + i * step * sizeof(Integer))));
    p.dx.resize(p.text.size(), 0);
  }
  const bool rectValid = hasRect && !(rect.Left == 0 && rect.Top == 0 && rect.Right == -1 && rect.Bottom == -1);
  p.player.Text(t.ptlReference.x, t.ptlReference.y, t.fOptions & (ETO_OPAQUE | ETO_CLIPPED),
                rectValid ? &rect : nullptr, p.text, p.dx.empty() ? nullptr : &p.dx);
}

}  // namespace

void PlayWideText(EmfPlayback& playback, const EmfRecord& record) { PlayText(playback, record, true); }
void PlayNarrowText(EmfPlayback& playback, const EmfRecord& record) { PlayText(playback, record, false); }

}  // namespace folian::graphics
