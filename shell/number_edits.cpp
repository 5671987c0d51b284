/*
 * Hooks key and exit handlers onto an edit: keys are judged one at a time, while the text as a
 * whole is converted only on Enter or exit.
 */
#include "shell/number_edits.h"

#include "platform/controls/edits.h"
#include "platform/rtl/convert.h"
#include "platform/rtl/format_settings.h"

namespace {

constexpr char kNumberFormat[] = "##0.00";
constexpr char kBackspace = 8;
constexpr char kEnter = 13;

void ReformatNumber(TCustomEdit& edit) {
  const std::string text = edit.Text();
  if (!text.empty()) edit.SetText(FormatNumber(StrToFloat(text)));
}

void FilterNumberKey(TCustomEdit& edit, char& key) {
  if (key == kEnter) {
    ReformatNumber(edit);
    key = 0;
    return;
  }
  const bool digit = key >= '0' && key <= '9';
  // A key set to 0 is dropped. The minus sign is dropped too, so a negative number cannot be
  // typed.
  if (!digit && key != DecimalSeparator && key != kBackspace) key = 0;
}

}  // namespace

void ConnectNumberEdit(TCustomEdit& edit) {
  edit.OnKeyPress = [&edit](TObject*, char& key) { FilterNumberKey(edit, key); };
  edit.OnExit = [&edit](TObject*) { ReformatNumber(edit); };
}

Extended ReadNumber(const std::string& text) {
  Extended value = 0;
  return TryStrToFloat(text, value) ? value : 0;
}

std::string FormatNumber(Extended value) { return FormatFloat(kNumberFormat, value); }
