#pragma once
// TScreen: the screen and the application's windows on it (the global
// Screen): size, resolution, forms and datamodules, fonts, the cursor and
// the active form.
#include <memory>
#include <vector>

#include "platform/classes/component.h"
#include "platform/controls/control_types.h"

class TForm;
class TDataModule;
class TWinControl;
class TStrings;
class TStringList;

class TScreen : public TComponent {
  FOLIAN_CLASS(TScreen, TComponent)

 public:
  explicit TScreen(TComponent* owner);
  ~TScreen() override;

  // The primary screen's size in pixels (the override when one is set).
  Integer Width() const;
  Integer Height() const;
  // Tests pin the size; 0, 0 removes the override.
  void SetSizeOverride(Integer width, Integer height);
  // The screen's resolution (96 in tests); setting it overrides it for the
  // whole program's drawing.
  Integer PixelsPerInch() const;
  void SetPixelsPerInch(Integer value);

  // Every form that exists, the most recently activated first.
  Integer FormCount() const { return static_cast<Integer>(forms_.size()); }
  TForm* Forms(Integer index) const;
  Integer DataModuleCount() const;
  TDataModule* DataModules(Integer index) const;
  // The installed font families, sorted.
  TStrings* Fonts();

  // The cursor shown over every window; crDefault lets each control's show.
  TCursor Cursor() const { return cursor_; }
  void SetCursor(TCursor value);
  TForm* ActiveForm() const { return activeForm_; }
  TWinControl* ActiveControl() const;

 private:
  friend class TForm;
  void AddForm(TForm* form);
  void RemoveForm(TForm* form);
  void SetActiveForm(TForm* form);

  std::vector<TForm*> forms_;
  TForm* activeForm_ = nullptr;
  TCursor cursor_ = crDefault;
  Integer widthOverride_ = 0;
  Integer heightOverride_ = 0;
  std::unique_ptr<TStringList> fonts_;
};

extern TScreen* Screen;
