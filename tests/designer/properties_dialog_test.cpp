// The properties dialog: what it shows for a printable, a band and the
// report; the name, print condition and blocking bits it writes while the
// user edits; the expression builder it opens; and the sizes the shell
// applies after OK.
#include "designer/panels/properties_dialog.h"

#include <gtest/gtest.h>

#include <string>

#include "designer/panels/expr_builder.h"
#include "designer/widgets/fol_button.h"
#include "engine/model/band.h"
#include "engine/model/band_size.h"
#include "engine/model/band_switches.h"
#include "engine/model/printable_size.h"
#include "engine/model/report.h"
#include "engine/printables/label.h"
#include "platform/controls/check_boxes.h"
#include "platform/controls/edits.h"
#include "platform/controls/group_box.h"
#include "platform/controls/label.h"
#include "platform/rtl/scope_guard.h"
#include "tests/designer/panels_fixture.h"

namespace folian::test {
namespace {

// Each test starts with a new dialog and the same report: millimetres, a detail band 12.5 high and
// a label at left 10, top 2, sized 30.25 by 5. The expected field texts are these numbers with
// three decimals.
class PropertiesDialogTest : public PanelsTest {
 protected:
  void SetUp() override {
    PanelsTest::SetUp();
    report_ = ReportOf(*window_);
    // The unit is chosen before any size is set, so the sizes below are given in millimetres.
    report_->SetUnits(TQRUnit::MM);
    report_->Bands()->SetHasDetail(true);
    band_ = report_->FindBand(rbDetail);
    band_->SetName("DetailBand");
    band_->Size()->SetHeight(12.5L);
    label_ = Create<TQRLabel>(window_.get());
    label_->SetName("NameLabel");
    label_->SetParent(band_);
    // With automatic sizing on, the label could take its width from its text instead of keeping
    // the 30.25 set below.
    label_->SetAutoSize(false);
    label_->Size()->SetLeft(10.0L);
    label_->Size()->SetTop(2.0L);
    label_->Size()->SetWidth(30.25L);
    label_->Size()->SetHeight(5.0L);
    dialog_.reset(Create<TfrmProperties>(Application));
  }
  void TearDown() override {
    // The dialog goes before the base fixture is torn down, the reverse of the order in SetUp.
    dialog_.reset();
    PanelsTest::TearDown();
  }

  // Shows the dialog for `component`; the user does `play` and presses its result.
  TModalResult Show(TComponent* component, const std::function<TModalResult(TfrmProperties&)>& play) {
    // The component must be set before Execute, and the script must be in place too, because
    // Execute is modal and returns only once a step has given a result. The dialog object outlives
    // the call, so tests can still read its fields and type into them afterwards.
    dialog_->SetComponent(component);
    Script({In<TfrmProperties>(play)});
    return dialog_->Execute();
  }
  static DialogStep Ok() {
    return [](TObject&) { return mrOk; };
  }
  TEdit& Field(const std::string& name) const { return On<TEdit>(*dialog_, name); }
  bool IsEnabled(const std::string& name) const { return On<TControl>(*dialog_, name).Enabled(); }

  TQRReport* report_ = nullptr;
  TQRCustomBand* band_ = nullptr;
  TQRLabel* label_ = nullptr;
  TObjectPtr<TfrmProperties> dialog_;
};

TEST_F(PropertiesDialogTest, APrintableShowsItsNameBitsAndSizesInTheReportsUnit) {
  // The tag is 69. Bit 1 ticks "can't delete" and bit 4 "can't move"; bit 2 is clear, so "can't
  // edit" stays unticked. Bit 64 belongs to none of the three boxes and must survive as it is.
  label_->SetTag(1 | 4 | 64);
  label_->SetHint("kept");
  EXPECT_EQ(Show(label_, [](TfrmProperties&) { return mrOk; }), mrOk);
  EXPECT_EQ(Field("Edit1").Text(), "NameLabel");
  EXPECT_EQ(Field("Expression").Text(), "kept");
  EXPECT_FALSE(IsEnabled("Expression")) << "only a band has a print condition";
  EXPECT_FALSE(IsEnabled("btnExpression"));
  EXPECT_TRUE(On<TCheckBox>(*dialog_, "cbCantDelete").Checked());
  EXPECT_FALSE(On<TCheckBox>(*dialog_, "cbCantEdit").Checked());
  EXPECT_TRUE(On<TCheckBox>(*dialog_, "cbCantMove").Checked());
  EXPECT_EQ(label_->Tag(), 1 | 4 | 64) << "showing the bits changes none";
  EXPECT_EQ(Field("edLeft").Text(), "10.000");
  EXPECT_EQ(Field("edTop").Text(), "2.000");
  EXPECT_EQ(Field("edWidth").Text(), "30.250");
  EXPECT_EQ(Field("edHeight").Text(), "5.000");
  for (const char* name : {"Sizes", "lbTop", "edTop", "lbLeft", "edLeft", "lbWidth", "edWidth", "lbHeight"})
    EXPECT_TRUE(IsEnabled(name)) << name;
  // Filling the fields sets their texts just as typing does, yet no flag may be raised by it: a
  // flagged size is written back by ApplyChangedSizes, and the text it would be read from is
  // rounded.
  const TChangedSizes& changed = dialog_->ChangedSizes();
  EXPECT_FALSE(changed.Top || changed.Left || changed.Width || changed.Height) << "filling is no typing";
}

TEST_F(PropertiesDialogTest, ABandShowsOnlyItsHeightAndHasAPrintCondition) {
  // A band's print condition is kept in its Hint, which is why the Expression field shows it.
  band_->SetHint("Table1.Id > 3");
  Show(band_, [](TfrmProperties&) { return mrOk; });
  EXPECT_EQ(Field("Expression").Text(), "Table1.Id > 3");
  EXPECT_TRUE(IsEnabled("Expression"));
  EXPECT_TRUE(IsEnabled("lbHint"));
  EXPECT_TRUE(IsEnabled("btnExpression"));
  EXPECT_EQ(Field("edHeight").Text(), "12.500");
  EXPECT_TRUE(IsEnabled("edHeight") && IsEnabled("lbHeight") && IsEnabled("Sizes"));
  for (const char* name : {"edTop", "lbTop", "edLeft", "lbLeft", "edWidth", "lbWidth"}) {
    EXPECT_FALSE(IsEnabled(name)) << name;
    // Names starting with "e" are edits, the others labels; Field casts to TEdit, so it is asked
    // only for the edits.
    if (name[0] == 'e') {
      EXPECT_EQ(Field(name).Text(), "") << name;
    }
  }
}

TEST_F(PropertiesDialogTest, TheReportShowsNoSizesAndNoPrintCondition) {
  Show(report_, [](TfrmProperties&) { return mrOk; });
  EXPECT_EQ(Field("Edit1").Text(), "QRReport");
  EXPECT_FALSE(IsEnabled("Expression"));
  EXPECT_FALSE(IsEnabled("Sizes"));
  for (const char* name : {"lbTop", "lbLeft", "lbWidth", "lbHeight"}) EXPECT_FALSE(IsEnabled(name)) << name;
  for (const char* name : {"edTop", "edLeft", "edWidth", "edHeight"}) EXPECT_EQ(Field(name).Text(), "") << name;
}

TEST_F(PropertiesDialogTest, ATypedNameIsTakenAtOnceAndARefusedOneTurnsTheFieldRed) {
  Show(label_, [](TfrmProperties& dialog) {
    TEdit& name = On<TEdit>(dialog, "Edit1");
    name.SetText("CustomerName");
    return mrCancel;
  });
  EXPECT_EQ(label_->Name(), "CustomerName") << "even when the dialog is cancelled";
  TEdit& name = Field("Edit1");
  // "DetailBand" already belongs to the band in the same window. The label keeps its last good
  // name, while the field shows the refused text in white on red. The dialog is closed by now, but
  // its change handler still runs on SetText.
  name.SetText("DetailBand");
  EXPECT_EQ(label_->Name(), "CustomerName");
  EXPECT_EQ(name.Color(), clRed);
  EXPECT_EQ(name.Font()->Color(), clWhite);
  EXPECT_EQ(beeps_, 1);
  name.SetText("Bad name");
  EXPECT_EQ(beeps_, 2) << "an invalid name is refused too";
  name.SetText("");
  EXPECT_EQ(label_->Name(), "CustomerName") << "an empty text is no name";
  // An accepted name also has to undo the red left by the refusals before it.
  name.SetText("Caption1");
  EXPECT_EQ(label_->Name(), "Caption1");
  EXPECT_EQ(name.Color(), clWindow);
  EXPECT_EQ(name.Font()->Color(), clWindowText);
  label_->SetName("Renamed");
  // Focus is moved elsewhere first, so that the next line is a real entry into the name field,
  // whatever had the focus before.
  dialog_->SetFocusedControl(&Field("Expression"));
  dialog_->SetFocusedControl(&name);
  EXPECT_EQ(name.Text(), "Renamed") << "entering the field shows the current name";
}

TEST_F(PropertiesDialogTest, TheExpressionIsTheBandsHintAsItIsTyped) {
  Show(band_, [](TfrmProperties& dialog) {
    On<TEdit>(dialog, "Expression").SetText("Table1.Id = 1");
    return mrCancel;
  });
  EXPECT_EQ(band_->Hint(), "Table1.Id = 1");
  // The hint is changed behind the dialog's back; entering the field must fetch it again, or the
  // next keystroke would write an outdated condition over it.
  band_->SetHint("elsewhere");
  dialog_->SetFocusedControl(&Field("Expression"));
  EXPECT_EQ(Field("Expression").Text(), "elsewhere");
}

TEST_F(PropertiesDialogTest, TickingABlockingBoxSetsItsTagBitAtOnce) {
  // Starts at 8 + 2 = 10. Ticking "can't move" adds 4 and unticking "can't edit" takes away 2,
  // which gives 12, or 8 | 4. Bit 8 has no part in this and must stay.
  label_->SetTag(8 | 2);
  Show(label_, [](TfrmProperties& dialog) {
    On<TCheckBox>(dialog, "cbCantMove").SetChecked(true);
    On<TCheckBox>(dialog, "cbCantEdit").SetChecked(false);
    return mrCancel;
  });
  EXPECT_EQ(label_->Tag(), 8 | 4) << "closed without OK, the bits stay";
}

TEST_F(PropertiesDialogTest, TheBuilderButtonBuildsOnTheActiveDesignWindow) {
  int opened = 0;
  // The hook stands in for the shell and counts its calls; each click on the builder button has to
  // ask for the design window anew.
  const TValueScope<TActiveDesignRootHook> hook(ActiveDesignRootHook, [&]() -> TComponent* {
    ++opened;
    return window_.get();
  });
  band_->SetHint("1");
  std::string prompt;
  TComponent* root = nullptr;
  dialog_->SetComponent(band_);
  // Steps are used in the order in which dialogs open, not in which they close. The first step is
  // still running when its two clicks open the builders, so the second and third steps are played
  // inside it. The first builder turns "1" into "1 + 2" and is accepted; the second is cancelled,
  // so "dropped" reaches neither the field nor the band.
  Script({In<TfrmProperties>([](TfrmProperties& dialog) {
            On<TFolButton>(dialog, "btnExpression").Click();
            On<TFolButton>(dialog, "btnExpression").Click();
            return mrOk;
          }),
          In<TFolExprBuilder>([&](TFolExprBuilder& builder) {
            prompt = On<TLabel>(builder, "CurrentExpr").Caption();
            root = builder.Root();
            builder.SetExpression(builder.Expression() + " + 2");
            return mrOk;
          }),
          In<TFolExprBuilder>([](TFolExprBuilder& builder) {
            builder.SetExpression("dropped");
            return mrCancel;
          })});
  dialog_->Execute();
  EXPECT_EQ(opened, 2);
  EXPECT_EQ(prompt, "Create an expression");
  EXPECT_EQ(root, window_.get());
  EXPECT_EQ(Field("Expression").Text(), "1 + 2");
  EXPECT_EQ(band_->Hint(), "1 + 2");
}

TEST_F(PropertiesDialogTest, WithoutAnActiveDesignWindowTheBuilderButtonDoesNothing) {
  // Here a hook exists but finds no window; further down there is no hook at all. Only one dialog
  // step is scripted, so none is left for a builder that opened by mistake.
  const TValueScope<TActiveDesignRootHook> hook(ActiveDesignRootHook, [] { return static_cast<TComponent*>(nullptr); });
  Show(band_, [](TfrmProperties& dialog) {
    On<TFolButton>(dialog, "btnExpression").Click();
    return mrOk;
  });
  const TValueScope<TActiveDesignRootHook> none(ActiveDesignRootHook, nullptr);
  On<TFolButton>(*dialog_, "btnExpression").Click();
}

TEST_F(PropertiesDialogTest, OnlyTheChangedSizesAreAppliedAndCantMoveKeepsThePlace) {
  // The field shows 12.3456 as 12.346. Left is not typed into, so the exact value must remain;
  // writing every field back would move the label.
  label_->Size()->SetLeft(12.3456L);
  Show(label_, [](TfrmProperties& dialog) {
    On<TCheckBox>(dialog, "cbCantMove").SetChecked(true);
    On<TEdit>(dialog, "edTop").SetText("7.5");
    On<TEdit>(dialog, "edWidth").SetText("40.5");
    // Any typing raises the flag, even "six". Whether the text is a number is decided only when
    // the sizes are applied.
    On<TEdit>(dialog, "edHeight").SetText("six");
    return mrOk;
  });
  const TChangedSizes& changed = dialog_->ChangedSizes();
  EXPECT_TRUE(changed.Top && changed.Width && changed.Height);
  EXPECT_FALSE(changed.Left);
  dialog_->ApplyChangedSizes(*label_);
  EXPECT_DOUBLE_EQ(label_->Size()->Top(), 2.0) << "a control that can't be moved keeps its place";
  EXPECT_DOUBLE_EQ(label_->Size()->Width(), 40.5);
  EXPECT_DOUBLE_EQ(label_->Size()->Height(), 5.0) << "a text that is no number keeps the value";
  EXPECT_DOUBLE_EQ(label_->Size()->Left(), 12.3456) << "not rounded to the three decimals shown";

  // With the can't-move bit cleared, a second call applies the same typed 7.5, so neither the
  // flags nor the texts are used up by the first call.
  label_->SetTag(0);
  dialog_->ApplyChangedSizes(*label_);
  EXPECT_DOUBLE_EQ(label_->Size()->Top(), 7.5);
}

TEST_F(PropertiesDialogTest, ABandTakesItsChangedHeight) {
  Show(band_, [](TfrmProperties& dialog) {
    On<TEdit>(dialog, "edHeight").SetText("20.25");
    return mrOk;
  });
  dialog_->ApplyChangedSizes(*band_);
  EXPECT_DOUBLE_EQ(band_->Size()->Height(), 20.25);
  // The height is still flagged here, but the report takes no sizes from this dialog; the call
  // just has to return without raising.
  dialog_->ApplyChangedSizes(*report_);
}

TEST_F(PropertiesDialogTest, TheTextsComeFromTheStringTable) {
  // Texts are compared to the letter, including the trailing blank here and the "&" of the button
  // below.
  EXPECT_EQ(dialog_->Caption(), "Component settings ");
  EXPECT_EQ(On<TCheckBox>(*dialog_, "cbCantEdit").Caption(), "Can't be edited");
  EXPECT_EQ(On<TCheckBox>(*dialog_, "cbCantEdit").Hint(),
            "This control can't be edited all new settings wil be disgarded");
  EXPECT_EQ(On<TControl>(*dialog_, "btnOk").Caption(), "&Ok");
  EXPECT_EQ(On<TControl>(*dialog_, "btnExpression").Hint(), "Expressionbuilder");
  EXPECT_EQ(On<TLabel>(*dialog_, "lbHeight").Caption(), "Height");
}

TEST_F(PropertiesDialogTest, TheComponentIsForgottenWhenItGoes) {
  dialog_->SetComponent(label_);
  // The dialog writes to its component while the user types, so a pointer kept past this line
  // would lead into freed memory. With no component it must still open, with an empty name.
  label_->Free();
  EXPECT_EQ(dialog_->Component(), nullptr);
  EXPECT_EQ(Show(nullptr, [](TfrmProperties&) { return mrOk; }), mrOk);
  EXPECT_EQ(Field("Edit1").Text(), "");
}

}  // namespace
}  // namespace folian::test
