/*
 * A component reader that attaches its two handlers when constructed, one to settle name clashes
 * in the owner and one to let the user decide about each reader error.
 */
#include "designer/files/fol_reader.h"

#include "engine/model/component_names.h"
#include "platform/controls/application.h"
#include "platform/controls/messages.h"

namespace {

constexpr std::size_t kLongestShownMessage = 511;

// UTF-8 characters: every byte that is not a continuation byte.
std::size_t CharacterCount(const std::string& text) {
  std::size_t count = 0;
  // Continuation bytes have the bits 10 on top. For C3 A9, C3 & C0 is C0 and counts, A9 & C0 is 80
  // and does not, so the pair is one character.
  for (unsigned char c : text)
    if ((c & 0xC0) != 0x80) ++count;
  return count;
}

}  // namespace

TFolReader::TFolReader(TStream& stream, int bufferSize) : TReader(stream, bufferSize) {
  OnSetName = &TFolReader::HandleSetName;
  OnError = &TFolReader::HandleError;
}

void TFolReader::HandleSetName(TReader&, TComponent* component, std::string& name) {
  const TComponent* owner = component->Owner();
  if (owner == nullptr) return;
  const TComponent* holder = owner->FindComponent(name);
  // Finding the component itself under that name is no clash, so it keeps the name.
  if (holder == nullptr || holder == component) return;
  name = UniqueComponentName(owner, component->ClassName().substr(1));
}

void TFolReader::HandleError(TReader&, const std::string& message, bool& handled) {
  const std::string text = CharacterCount(message) > kLongestShownMessage ? "To Long" : message;
  handled = Application->MessageBox(text, "???", MB_OKCANCEL) == IDOK;
}
