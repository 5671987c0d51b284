#pragma once
// TFolDsgnPanel: the non-visual component on every edit panel. Its events
// are the whole contract between the panel and the data manager that shows
// it: the manager sets Component when a dataset is selected, fires
// DoPanelInit the first time the panel shows, asks it to create and delete
// datasets, and hears every change the user makes through OnChange.
#include "platform/classes/component.h"
#include "platform/classes/event.h"

class TWinControl;

using TCreateObjEvent = TEvent<void(TComponent* aOwner, TWinControl* aParent, Integer x, Integer y, Integer w,
                                    Integer h, TComponent*& aObj)>;
using TDeleteObjEvent = TEvent<void(TComponent* aObj, bool& deleted)>;

class TFolDsgnPanel : public TComponent {
  FOLIAN_CLASS(TFolDsgnPanel, TComponent)

 public:
  explicit TFolDsgnPanel(TComponent* owner) : TComponent(owner) {}
  // isControl (not stored) and the events except OnChange.
  static void DefineClass(TPropertyBuilder<TFolDsgnPanel>& p);
  // Fires OnDestroy.
  void BeforeDestruction() override;

  // The IsControl flag of the form that owns this component, through the
  // form's designer; False and no effect without such a form and designer.
  bool IsControl() const;
  void SetIsControl(bool value);

  // The object the panel edits; cleared when it goes.
  TComponent* Component() const { return component_; }
  // Nothing for the current component. Otherwise the panel first writes
  // into the old component (OnPanelToComponent, when there was one), then
  // shows the new one (OnComponentToPanel, when it is not null).
  void SetComponent(TComponent* value);

  // Each fires the event of its name when one is assigned.
  void DoPanelInit();
  void DoChange();
  void DoComponentToPanel();
  void DoPanelToComponent();
  void DoCreateObj(TComponent* aOwner, TWinControl* aParent, Integer x, Integer y, Integer w, Integer h,
                   TComponent*& aObj);
  // Deleted := False, then OnDeleteObj.
  void DoDeleteObj(TComponent* aObj, bool& deleted);

  void Notification(TComponent* component, TOperation operation) override;

  TNotifyEvent OnComponentToPanel;
  TNotifyEvent OnPanelToComponent;
  TNotifyEvent OnPanelInit;
  TNotifyEvent OnDestroy;
  TNotifyEvent OnChange;
  TCreateObjEvent OnCreateObj;
  TDeleteObjEvent OnDeleteObj;

 private:
  TComponent* component_ = nullptr;
};

// The first TFolDsgnPanel among `owner`'s components (an edit panel), or
// null.
TFolDsgnPanel* FindDsgnPanel(const TComponent* owner);
