// The main window's settings in the settings store, the reopen menu and
// the speed buttons' places.
#include <algorithm>
#include <string>

#include "designer/base/palette_registry.h"
#include "designer/texts/designer_settings.h"
#include "designer/texts/text_conversions.h"
#include "platform/controls/menus.h"
#include "platform/controls/page_control.h"
#include "platform/controls/panels.h"
#include "platform/controls/screen.h"
#include "platform/controls/speed_button.h"
#include "platform/registry/reg_ini_file.h"
#include "shell/main_window.h"
#include "shell/main_window_tables.h"
#include "shell/settings_text.h"

namespace {

constexpr char kSettingsKey[] = "Software\\Veltrane\\Folian";
constexpr char kConfig[] = "Config";
constexpr char kSpeedBar[] = "Config\\SpeedBar";
constexpr char kVCLBar[] = "Config\\VCLBar";
constexpr Integer kDefaultBarWidth = 124;
// Names further down a longer list are not saved; the stored values are File1 to File5.
constexpr Integer kReopenNames = 5;
// The palette and the speed bar each keep at least this much room.
constexpr Integer kLeastPaneWidth = 100;

struct TReopenSection {
  const char* section;
  TStringList* (TCustomFolForm::*list)() const;
};

constexpr TReopenSection kReopenSections[] = {
    {"Config\\ReportFiles", &TCustomFolForm::ReportFiles},
    {"Config\\ProjectFiles", &TCustomFolForm::ProjectFiles},
    {"Config\\DataModuleFiles", &TCustomFolForm::DataModuleFiles},
};

struct TFlagSetting {
  const char* name;
  bool* value;
};

// LoadSettings sets the flags through these pointers, while SaveSettings writes them line by line;
// a new flag needs a row here and a write there under the same name.
const TFlagSetting kFlags[] = {
    {"AutoHide", &AutoHide},
    {"KeepInParent", &KeepInParent},
    {"ShowBandNames", &ShowBandNames},
    {"GridOn", &GridOn},
};

struct TDefaultButton {
  const char* name;
  Integer x, y;
};

// Used when the store names no buttons. The places go through AddSpeedButton, which snaps them:
// sbOpen at 24, 4 ends up at 20, 3.
constexpr TDefaultButton kDefaultBar[] = {
    {"sbNew", 0, 4},     {"sbOpen", 24, 4},   {"sbClose", 48, 4},   {"sbExit", 96, 4},     {"sbTables", 96, 28},
    {"sbSave", 0, 28},   {"sbSaveAs", 24, 28}, {"sbPrint", 48, 28}, {"sbPreview", 72, 28},
};

std::string FileValue(int i) { return "File" + std::to_string(i); }
std::string ButtonValue(int i) { return "Button" + std::to_string(i); }

Integer ClassCount() { return static_cast<Integer>(PaletteRegistry().PaletteClassList().size()); }

}  // namespace

void TfrmFolian::SaveSettings() {
  TRegIniFile ini(kSettingsKey);
  ini.WriteString(kConfig, "AutoHide", BoolToStrText(AutoHide));
  ini.WriteString(kConfig, "KeepInParent", BoolToStrText(KeepInParent));
  ini.WriteString(kConfig, "ShowBandNames", BoolToStrText(ShowBandNames));
  ini.WriteString(kConfig, "DefCharSet", DefCharSet);
  ini.WriteString(kConfig, "GridOn", BoolToStrText(GridOn));
  ini.WriteInteger(kConfig, "GridX", GridX);
  ini.WriteInteger(kConfig, "GridY", GridY);
  for (int i = 1; i <= kReopenNames; ++i) {
    for (const TReopenSection& reopen : kReopenSections) {
      const TStringList* list = (this->*reopen.list)();
      // All five values are written each time: with two names in the list, File3 to File5 become
      // empty, which clears what a longer list left there. LoadSettings skips the empty ones.
      ini.WriteString(reopen.section, FileValue(i), list != nullptr && i <= list->Count() ? list->Strings(i - 1) : "");
    }
  }
  // Erasing first drops the values of buttons that have left the bar; the rest are then numbered
  // from 1 without gaps.
  ini.EraseSection(kSpeedBar);
  Integer count = 0;
  for (int i = 0; i < SpeedBar()->ControlCount(); ++i) {
    const auto* button = ObjectAs<TSpeedButton>(SpeedBar()->Controls(i));
    if (button == nullptr) continue;
    ini.WriteString(kSpeedBar, ButtonValue(++count),
                    button->Name() + "," + std::to_string(button->Left()) + "," + std::to_string(button->Top()));
  }
  ini.WriteInteger(kSpeedBar, "Count", count);
  ini.WriteInteger(kSpeedBar, "Width", SpeedBar()->Width());
  ini.WriteBool(kSpeedBar, "ShowHint", SpeedBar()->ShowHint());
  ini.EraseSection(kVCLBar);
  count = 0;
  const TFolPaletteRegistry& registry = PaletteRegistry();
  for (Integer page = 0; page < registry.PalettePageCount(); ++page) {
    // A page's classes are written from last to first and LoadSettings replays the entries by
    // rising number, so turning round one of the two loops changes the order in which
    // MovePaletteClass gets them.
    for (Integer i = registry.GetPaletteClassCount(page) - 1; i >= 0; --i) {
      const TFolInfoRec* info = registry.GetPaletteInfo(page, i);
      if (info == nullptr) continue;
      ini.WriteString(kVCLBar, ButtonValue(++count), registry.GetPalettePageName(page) + "," + info->ClassRef->Name());
    }
  }
  ini.WriteInteger(kVCLBar, "Count", count);
  ini.WriteBool(kVCLBar, "ShowHint", VCLPages()->ShowHint());
}

void TfrmFolian::LoadSettings() {
  TRegIniFile ini(kSettingsKey);
  for (const TFlagSetting& flag : kFlags) *flag.value = StrToBoolText(ini.ReadString(kConfig, flag.name, "false"));
  GridX = ini.ReadInteger(kConfig, "GridX", 10);
  GridY = ini.ReadInteger(kConfig, "GridY", 10);
  DefCharSet = ini.ReadString(kConfig, "DefCharSet", "DEFAULT_CHARSET");
  for (int i = 1; i <= kReopenNames; ++i) {
    for (const TReopenSection& reopen : kReopenSections) {
      const std::string name = ini.ReadString(reopen.section, FileValue(i), "");
      // Names are appended in File1 to File5 order; the lists have to exist before this runs.
      if (!name.empty()) (this->*reopen.list)()->Add(name);
    }
  }
  // The store never holds more buttons than the bar has, nor more palette
  // entries than there are classes; a larger Count is capped to that.
  const Integer buttons = std::clamp<Integer>(ini.ReadInteger(kSpeedBar, "Count", 0), 0, kPool.size());
  // std::clamp needs a lower bound that is not above the upper one, so the upper bound is kept at
  // kLeastPaneWidth or more even on a very narrow screen. On a screen 1024 wide the bar is held
  // between 100 and 924.
  const Integer widest = std::max(kLeastPaneWidth, Screen->Width() - kLeastPaneWidth);
  SpeedBar()->SetWidth(std::clamp(ini.ReadInteger(kSpeedBar, "Width", kDefaultBarWidth), kLeastPaneWidth, widest));
  SpeedBar()->SetShowHint(ini.ReadBool(kSpeedBar, "ShowHint", true));
  for (Integer i = 1; i <= buttons; ++i) {
    std::string text = ini.ReadString(kSpeedBar, ButtonValue(i), "");
    Integer x = 0, y = 0;
    SplitButtonValue(text, x, y);
    if (!text.empty()) AddSpeedButton(text, x, y);
  }
  // Covers a first start, when Count is missing, and also a bar that was saved with no buttons.
  if (buttons == 0) {
    for (const TDefaultButton& button : kDefaultBar) AddSpeedButton(button.name, button.x, button.y);
  }
  const Integer classes = std::clamp<Integer>(ini.ReadInteger(kVCLBar, "Count", 0), 0, ClassCount());
  VCLPages()->SetShowHint(ini.ReadBool(kVCLBar, "ShowHint", true));
  for (Integer i = 1; i <= classes; ++i) {
    std::string text = ini.ReadString(kVCLBar, ButtonValue(i), "");
    if (text.empty()) continue;
    const std::string page = SplitFirstComma(text);
    PaletteRegistry().MovePaletteClass(page, text);
  }
}

void TfrmFolian::UpdateReopenList(Byte kind, bool remove, const std::string& fileName) {
  // The menu is built from the lists, so it is rebuilt only after the base class has dealt with
  // them.
  TCustomFolForm::UpdateReopenList(kind, remove, fileName);
  RebuildReopenMenu();
}

void TfrmFolian::RebuildReopenMenu() {
  TMenuItem* menu = MenuItem("miReOpen");
  menu->Clear();
  // Letters run on across the groups and are used up only by added items: if the first list gives
  // A and B, the next group starts at C.
  char letter = 'A';
  for (const TReopenSection& reopen : kReopenSections) {
    const TStringList* list = (this->*reopen.list)();
    bool added = false;
    for (int i = 0; list != nullptr && i < list->Count(); ++i) {
      const std::string name = list->Strings(i);
      if (FindDocument(name) != nullptr) continue;
      auto* item = Create<TMenuItem>(this);
      item->SetCaption(std::string("&") + letter++ + " " + name);
      // The caption carries the letter prefix, so the plain file name is kept in the hint.
      item->SetHint(name);
      item->OnClick = [this, item](TObject*) { miReOpenClick(item); };
      menu->Add(item);
      added = true;
    }
    // A group that added nothing gets no separator, nor does the last one; comparing addresses
    // works because the loop variable refers into the table.
    if (added && &reopen != &kReopenSections[std::size(kReopenSections) - 1]) {
      auto* separator = Create<TMenuItem>(this);
      separator->SetCaption("-");
      menu->Add(separator);
    }
  }
  menu->SetVisible(menu->Count() > 0);
  if (ReportFiles() != nullptr) SpeedButton("sbReopen")->SetEnabled(ReportFiles()->Count() >= 1);
}

// Creates no button: an existing one is moved to the bar by changing its parent. A name that finds
// no speed button is passed over, as an outdated stored entry may do.
void TfrmFolian::AddSpeedButton(const std::string& name, Integer x, Integer y) {
  auto* button = ObjectAs<TSpeedButton>(FindComponent(name));
  if (button == nullptr) return;
  button->SetParent(SpeedBar());
  // x is rounded down to a multiple of 5 and y picks one of two rows: 48, 28 becomes 45, 28, and a
  // y of 16 or less becomes 3.
  button->SetBounds(x / 5 * 5, y > 16 ? 28 : 3, button->Width(), button->Height());
}

// The button is only moved to SpeedDummy and goes on existing, so AddSpeedButton can find it by
// name again.
void TfrmFolian::RemoveSpeedButton(const std::string& name) {
  if (auto* button = ObjectAs<TSpeedButton>(FindComponent(name))) button->SetParent(SpeedDummy());
}
