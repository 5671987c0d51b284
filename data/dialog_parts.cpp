#include "data/dialog_parts.h"

#include <utility>

#include "designer/texts/language.h"

namespace folian_data {

void AddLanguage(TForm& form, std::function<void()> setTexts) {
  auto* language = Create<TLanguage>(&form);
  language->SetName("Language1");
  language->OnInit = [setTexts = std::move(setTexts)](TObject*) { setTexts(); };
}

}  // namespace folian_data
