#pragma once
// TDataModule: a container of non-visual components (tables, queries, data
// sources), owned by the application and found by name through the global
// component lookup.
#include "platform/classes/component.h"
#include "platform/classes/event.h"

class TDataModule : public TComponent {
  FOLIAN_CLASS(TDataModule, TComponent)

 public:
  // Joins the global roots (see component_lookup.h).
  explicit TDataModule(TComponent* owner);
  static void DefineClass(TPropertyBuilder<TDataModule>& p);

  // OnCreate runs here, OnDestroy in BeforeDestruction.
  void AfterConstruction() override;
  void BeforeDestruction() override;
  // Every owned component that does not sit on a parent.
  void GetChildren(const TGetChildProc& proc, TComponent* root) override;
  // The design window's place and size: "Left", "Top", "Height", "Width".
  void DefineProperties(TFiler& filer) override;

  int DesignLeft() const { return designLeft_; }
  int DesignTop() const { return designTop_; }
  int DesignWidth() const { return designWidth_; }
  int DesignHeight() const { return designHeight_; }
  void SetDesignBounds(int left, int top, int width, int height);

  bool OldCreateOrder = false;
  TNotifyEvent OnCreate;
  TNotifyEvent OnDestroy;

 private:
  int designLeft_ = 0;
  int designTop_ = 0;
  int designWidth_ = 215;
  int designHeight_ = 150;
};
