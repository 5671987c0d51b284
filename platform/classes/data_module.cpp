/*
 * Registers each data module as a global root, streams its events and design bounds, and hands its
 * owned components without a parent to the writer. The two events fire from AfterConstruction and
 * BeforeDestruction, outside the constructor and destructor, so handlers see a complete object.
 */
#include "platform/classes/data_module.h"

#include "platform/classes/component_lookup.h"
#include "platform/classes/reader.h"
#include "platform/classes/writer.h"

TDataModule::TDataModule(TComponent* owner) : TComponent(owner) { AddGlobalRoot(this); }

void TDataModule::DefineClass(TPropertyBuilder<TDataModule>& p) {
  p.Property("OldCreateOrder", &TDataModule::OldCreateOrder);
  p.Property("OnCreate", &TDataModule::OnCreate);
  p.Property("OnDestroy", &TDataModule::OnDestroy);
}

void TDataModule::AfterConstruction() {
  TComponent::AfterConstruction();
  if (OnCreate) OnCreate(this);
}

void TDataModule::BeforeDestruction() {
  // Runs before the base releases the links, so the handler still finds the owner, the owned
  // components and the root registration in place.
  if (OnDestroy) OnDestroy(this);
  TComponent::BeforeDestruction();
}

void TDataModule::GetChildren(const TGetChildProc& proc, TComponent* root) {
  for (int i = 0; i < ComponentCount(); ++i) {
    TComponent* child = Components(i);
    if (!child->HasParent()) proc(child);
  }
}

void TDataModule::DefineProperties(TFiler& filer) {
  TComponent::DefineProperties(filer);
  auto define = [&filer](const char* name, int& field) {
    // The final true means the value is written even when it equals its initial one.
    filer.DefineProperty(
        name, [&field](TReader& reader) { field = reader.ReadInteger(); },
        [&field](TWriter& writer) { writer.WriteInteger(field); }, true);
  };
  define("Left", designLeft_);
  define("Top", designTop_);
  define("Height", designHeight_);
  define("Width", designWidth_);
}

void TDataModule::SetDesignBounds(int left, int top, int width, int height) {
  designLeft_ = left;
  designTop_ = top;
  designWidth_ = width;
  designHeight_ = height;
}
