/*
 * Publishes OnInit as a property and fires it, with the component as sender, after the inherited
 * loading.
 */
#include "designer/texts/language.h"

#include "platform/classes/properties.h"

void TLanguage::DefineClass(TPropertyBuilder<TLanguage>& p) { p.Property("OnInit", &TLanguage::OnInit); }

void TLanguage::Loaded() {
  TComponent::Loaded();
  if (OnInit && !ComponentState().Contains(csDesigning)) OnInit(this);
}
