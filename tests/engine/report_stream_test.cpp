/*
 * Writes reports to component streams, reads them back and compares. Forms built in code are
 * written and read into a new form, and a second write must give the same bytes. Forms given as
 * text go through the text-to-binary converter first, which lets a test state old, damaged or
 * extreme input directly. Event handlers are stored by name, so a form that reads a report with
 * events has those names registered before the read. Native sizes are tenths of a millimetre,
 * turned into pixels at 96 per inch times the zoom.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "engine/model/band.h"
#include "engine/model/band_size.h"
#include "engine/model/band_switches.h"
#include "engine/model/child_band.h"
#include "engine/model/controller.h"
#include "engine/model/group.h"
#include "engine/model/page.h"
#include "engine/model/printable.h"
#include "engine/model/report.h"
#include "engine/model/sub_detail.h"
#include "engine/output/report_printer_settings.h"
#include "platform/classes/component_streams.h"
#include "platform/classes/object_text.h"
#include "platform/classes/writer.h"
#include "platform/controls/form.h"
#include "platform/db/table.h"
#include "platform/rtl/stream.h"
#include "platform/rtl/string_list.h"
#include "tests/engine/report_model_support.h"

namespace folian::test {
namespace {

using Bytes = std::vector<Byte>;

using BeforePrintHandler = void(TQRReport*, bool&);
using AfterPrintHandler = void(TQRCustomBand*, bool);

// Gives the exact stored bytes, so two component trees can be compared by comparing the results.
Bytes Write(TComponent* root) {
  TMemoryStream stream;
  WriteComponentStream(stream, root);
  return stream.Bytes();
}

std::string TextOf(const Bytes& binary) {
  TMemoryStream input;
  input.WriteBuffer(binary.data(), static_cast<Int64>(binary.size()));
  // Writing left the position at the end; without this the converter would find nothing to read.
  input.SetPosition(0);
  TMemoryStream text;
  ObjectBinaryToText(input, text);
  return text.ToString();
}

// The inverse of TextOf, for forms that a test states as text.
Bytes BinaryOf(const std::string& text) {
  TMemoryStream input;
  input.WriteBuffer(text.data(), static_cast<Int64>(text.size()));
  input.SetPosition(0);
  TMemoryStream binary;
  ObjectTextToBinary(input, binary);
  return binary.Bytes();
}

bool Contains(const Bytes& haystack, const Bytes& needle) {
  return std::search(haystack.begin(), haystack.end(), needle.begin(), needle.end()) != haystack.end();
}

// Adds the round trip to the model tests: NewForm supplies the event handlers, Read and ReadText
// fill such a form, and Find and Make reach or create components by name.
class ReportStreamTest : public ReportModelTest {
 protected:
  // A form with the event handlers the streams name.
  static TObjectPtr<TForm> NewForm() {
    TObjectPtr<TForm> form(Create<TForm>(nullptr));
    // The reader looks handlers up by name. These two names are the ones BuildFullReport binds;
    // the handlers do nothing, as no report is run here.
    form->RegisterEventHandler<BeforePrintHandler>("ReportBeforePrint", [](TQRReport*, bool&) {});
    form->RegisterEventHandler<AfterPrintHandler>("DetailAfterPrint", [](TQRCustomBand*, bool) {});
    return form;
  }
  // Reads `binary` into a new form.
  TObjectPtr<TForm> Read(const Bytes& binary) {
    TObjectPtr<TForm> form = NewForm();
    TMemoryStream stream;
    stream.WriteBuffer(binary.data(), static_cast<Int64>(binary.size()));
    stream.SetPosition(0);
    ReadComponentStream(stream, form.get());
    return form;
  }
  TObjectPtr<TForm> ReadText(const std::string& text) { return Read(BinaryOf(text)); }

  template <typename T>
  static T* Find(TForm& form, const std::string& name) {
    // Null is returned both for an unknown name and for a component of another type. The
    // expectation only records the failure, so the pointer still has to be checked before use.
    auto* component = dynamic_cast<T*>(form.FindComponent(name));
    EXPECT_NE(component, nullptr) << name;
    return component;
  }
  template <typename T>
  static T* Make(TForm& form, const std::string& name, TWinControl* parent) {
    // The form owns the component, so the returned pointer is for use only and must not be
    // deleted. A null `parent` leaves it without a place on the form.
    auto* component = Create<T>(&form);
    component->SetName(name);
    if (parent != nullptr) component->SetParent(parent);
    return component;
  }
};

// A report built in code with every kind of band, link and setting.
void BuildFullReport(TForm& form) {
  auto* customers = Create<TTable>(&form);
  customers->SetName("Customers");
  auto* orders = Create<TTable>(&form);
  orders->SetName("Orders");

  auto* report = Create<TQRReport>(&form);
  report->SetName("QRReport");
  report->SetParent(&form);
  // The name is what goes into the stream; the function itself is found again through
  // RegisterEventHandler.
  report->BeforePrint.Bind("ReportBeforePrint", [](TQRReport*, bool&) {});
  report->SetDataSet(customers);
  report->Description()->Add("Customers and their orders");
  report->Description()->Add("second line");
  report->SetOptions({TQRReportOption::Compression});
  report->SetPrintIfEmpty(true);
  report->SetReportTitle("Sales");
  report->SetShowProgress(false);
  report->SetSnapToGrid(false);
  report->Frame()->SetDraw(TQRFrame::kTop, true);
  report->Frame()->SetWidth(2);
  report->Frame()->SetColor(clRed);
  report->Frame()->SetStyle(psDash);
  TQRPage& page = *report->Page();
  page.SetPaperSize(TQRPaperSize::A5);
  page.SetOrientation(poLandscape);
  page.SetColumns(2);
  page.SetColumnSpace(5);
  page.SetRuler(false);
  // 12.5 becomes the native value 125, in tenths of a millimetre.
  page.SetTopMargin(12.5L);
  TQRReportPrinterSettings& settings = *report->PrinterSettings();
  settings.SetCopies(3);
  settings.SetDuplex(true);
  settings.SetOutputBin(TQRBin::Manual);
  settings.SetFirstPage(2);
  settings.SetLastPage(4);

  report->Bands()->SetHasPageHeader(true);
  report->FindBand(rbPageHeader)->SetHasChild(true);
  report->Bands()->SetHasTitle(true);
  report->Bands()->SetHasColumnHeader(true);
  auto* group = Create<TQRGroup>(&form);
  group->SetName("CustomerGroup");
  group->SetParent(report);
  group->SetExpression("Customers.Country");
  // Made before the sub-detail's footer, so this band is named GroupFooterBand1 and the other
  // GroupFooterBand2; the test depends on that order.
  group->SetFooterBand(report->CreateBand(rbGroupFooter));
  report->Bands()->SetHasDetail(true);
  TQRCustomBand* detail = report->FindBand(rbDetail);
  detail->AfterPrint.Bind("DetailAfterPrint", [](TQRCustomBand*, bool) {});
  detail->SetAlignToBottom(true);
  detail->SetForceNewColumn(true);
  detail->SetForceNewPage(true);
  detail->SetBandEnabled(false);
  detail->SetColor(clYellow);
  detail->Size()->SetHeight(15.5L);
  auto* printable = Create<TQRPrintable>(&form);
  printable->SetName("OrderFrame");
  printable->SetParent(detail);
  printable->Frame()->SetDraw(TQRFrame::kLeft, true);
  printable->Size()->SetLeft(12.25L);
  printable->Size()->SetWidth(40);
  auto* subDetail = Create<TQRSubDetail>(&form);
  subDetail->SetName("OrderLines");
  subDetail->SetParent(report);
  subDetail->SetDataSet(orders);
  // Puts the sub-detail ahead of the detail band in the band list and in the controller's before
  // list.
  subDetail->SetPrintBefore(true);
  subDetail->SetPrintIfEmpty(true);
  subDetail->Bands()->SetHasHeader(true);
  subDetail->Bands()->SetHasFooter(true);
  auto* nested = Create<TQRSubDetail>(&form);
  nested->SetName("Nested");
  nested->SetParent(report);
  // The master is the other sub-detail and not the report, so this one is listed right behind it,
  // before its footer.
  nested->SetMaster(subDetail);
  report->Bands()->SetHasSummary(true);
  report->Bands()->SetHasPageFooter(true);
  // Units and zoom come last, so the sizes above are read in millimetres: 15.5 gives a native 155.
  // Set before them, Inches would make the same numbers 25.4 times as large.
  report->SetUnits(TQRUnit::Inches);
  report->SetZoom(150);
}

TEST_F(ReportStreamTest, AReportBuiltInCodeComesBackWhole) {
  TObjectPtr<TForm> original = NewForm();
  original->SetName("StreamForm");
  BuildFullReport(*original);
  const Bytes written = Write(original.get());
  original->SetName("OriginalForm");  // so that the copy keeps the stored name

  TObjectPtr<TForm> loaded = Read(written);
  // A second write must give the same bytes, which covers properties the checks below do not name.
  // On failure both streams are shown as text.
  EXPECT_EQ(Write(loaded.get()), written) << TextOf(written) << "\n----\n" << TextOf(Write(loaded.get()));

  auto* report = Find<TQRReport>(*loaded, "QRReport");
  ASSERT_NE(report, nullptr);
  auto* before = dynamic_cast<TQRReport*>(original->FindComponent("QRReport"));
  std::vector<std::string> names;
  for (TQRCustomBand* band : report->BandList()) names.push_back(band->Name());
  std::vector<std::string> beforeNames;
  for (TQRCustomBand* band : before->BandList()) beforeNames.push_back(band->Name());
  // Compares with the original first, then with a fixed list, so that an order that is wrong in
  // both forms is caught as well.
  EXPECT_EQ(names, beforeNames);
  // A child band follows its parent, and the sub-detail stands between its own header and footer
  // with the nested one inside. All of that precedes the detail band, because PrintBefore is set,
  // and the customer group's footer follows the detail.
  EXPECT_EQ(names,
            (std::vector<std::string>{"PageHeaderBand1", "ChildBand1", "TitleBand1", "ColumnHeaderBand1",
                                      "CustomerGroup", "GroupHeaderBand1", "OrderLines", "Nested", "GroupFooterBand2",
                                      "DetailBand1", "GroupFooterBand1", "SummaryBand1", "PageFooterBand1"}));

  EXPECT_EQ(report->DataSet(), loaded->FindComponent("Customers"));
  EXPECT_EQ(report->Description()->Count(), 2);
  EXPECT_EQ(report->Description()->Get(1), "second line");
  EXPECT_EQ(report->Options(), TQRReportOptions{TQRReportOption::Compression});
  EXPECT_TRUE(report->PrintIfEmpty());
  EXPECT_EQ(report->ReportTitle(), "Sales");
  EXPECT_FALSE(report->ShowProgress());
  EXPECT_FALSE(report->SnapToGrid());
  EXPECT_EQ(report->Units(), TQRUnit::Inches);
  EXPECT_EQ(report->Zoom(), 150);
  EXPECT_EQ(report->BeforePrint.HandlerName(), "ReportBeforePrint");
  EXPECT_EQ(report->Frame()->Width(), 2);
  EXPECT_EQ(report->Frame()->Style(), psDash);
  TQRPage& page = *report->Page();
  EXPECT_EQ(page.PaperSize(), TQRPaperSize::A5);
  EXPECT_EQ(page.Orientation(), poLandscape);
  EXPECT_EQ(page.Columns(), 2);
  EXPECT_FALSE(page.Ruler());
  // Compares the native values by index and exactly: a detour through inches, the unit now set,
  // must not change a digit.
  for (int i = TQRPage::kBottomMargin; i <= TQRPage::kColumnSpace; ++i)
    EXPECT_EQ(page.NativeValue(i), before->Page()->NativeValue(i)) << i;
  EXPECT_EQ(page.NativeValue(TQRPage::kTopMargin), 125);
  EXPECT_EQ(report->PrinterSettings()->Copies(), 3);
  EXPECT_EQ(report->PrinterSettings()->OutputBin(), TQRBin::Manual);

  auto* header = Find<TQRCustomBand>(*loaded, "PageHeaderBand1");
  EXPECT_EQ(Find<TQRChildBand>(*loaded, "ChildBand1")->ParentBand(), header);
  EXPECT_TRUE(header->HasChild());
  auto* group = Find<TQRGroup>(*loaded, "CustomerGroup");
  EXPECT_EQ(group->Master(), report);
  EXPECT_EQ(group->FooterBand(), loaded->FindComponent("GroupFooterBand1"));
  EXPECT_EQ(group->Expression(), "Customers.Country");
  auto* detail = Find<TQRCustomBand>(*loaded, "DetailBand1");
  EXPECT_FALSE(detail->BandEnabled());
  EXPECT_TRUE(detail->AlignToBottom());
  EXPECT_EQ(detail->Color(), clYellow);
  EXPECT_EQ(detail->AfterPrint.HandlerName(), "DetailAfterPrint");
  EXPECT_EQ(detail->Size()->NativeValue(TQRBandSize::kHeight), 155);
  // 155 * 96 / 254 is 58.58 pixels, times the zoom of 1.5 is 87.87, so the height is 88.
  EXPECT_EQ(detail->Height(), RoundToInteger(155 * 96 / 254.0L * 1.5L));
  auto* printable = Find<TQRPrintable>(*loaded, "OrderFrame");
  EXPECT_EQ(printable->Parent(), detail);
  EXPECT_EQ(printable->Size()->NativeValue(TQRPrintableSize::kLeft), 122.5L);
  EXPECT_EQ(printable->Size()->NativeValue(TQRPrintableSize::kWidth), 400);
  EXPECT_TRUE(printable->Frame()->DrawLeft());
  EXPECT_EQ(printable->ParentReport(), report);
  auto* subDetail = Find<TQRSubDetail>(*loaded, "OrderLines");
  EXPECT_EQ(subDetail->DataSet(), loaded->FindComponent("Orders"));
  EXPECT_EQ(subDetail->HeaderBand(), loaded->FindComponent("GroupHeaderBand1"));
  EXPECT_EQ(subDetail->FooterBand(), loaded->FindComponent("GroupFooterBand2"));
  EXPECT_TRUE(subDetail->PrintBefore());
  EXPECT_TRUE(subDetail->PrintIfEmpty());
  EXPECT_EQ(Find<TQRSubDetail>(*loaded, "Nested")->Master(), subDetail);
  // The sub-detail has PrintBefore and is in the report's before list; the nested one has not set
  // it and is in the after list of its master.
  EXPECT_EQ(report->Controller()->SubBeforeAt(0), subDetail->Controller());
  EXPECT_EQ(subDetail->Controller()->SubAfterAt(0), Find<TQRSubDetail>(*loaded, "Nested")->Controller());
}

TEST_F(ReportStreamTest, ReportAsRootWritesItsNonVisualComponents) {
  TObjectPtr<TQRReport> report = CreateUnique<TQRReport>(nullptr);
  report->SetName("Standalone");
  report->Bands()->SetHasDetail(true);
  // Owned by the report, which is the root here, so it is written with the report although it has
  // no visible place.
  auto* table = Create<TTable>(report.get());
  table->SetName("Items");
  report->SetDataSet(table);
  TMemoryStream stream;
  WriteComponentStream(stream, report.get());
  // The bytes are copied before the position goes back to 0 and the original is freed; the read
  // then cannot lean on the original report.
  const Bytes written = stream.Bytes();
  stream.SetPosition(0);
  report.reset();

  // With no root given, the reader creates one from the stream, and the caller owns it.
  TObjectPtr<TComponent> loaded(ReadComponentStream(stream, nullptr));
  auto* copy = dynamic_cast<TQRReport*>(loaded.get());
  ASSERT_NE(copy, nullptr);
  ASSERT_NE(copy->DataSet(), nullptr);
  EXPECT_EQ(copy->DataSet()->Name(), "Items");
  ASSERT_NE(copy->FindBand(rbDetail), nullptr);
  EXPECT_EQ(copy->FindBand(rbDetail)->Owner(), copy);
  TMemoryStream again;
  WriteComponentStream(again, copy);
  EXPECT_EQ(again.Bytes(), written);
}

TEST_F(ReportStreamTest, ValuesListIsByteExact) {
  TObjectPtr<TForm> form = NewForm();
  form->SetName("ValuesForm");
  // On the form, not a report: no layout changes the width.
  auto* band = Make<TQRBand>(*form, "Band1", form.get());
  // Units come first, so that 20 and 190 are millimetres.
  band->Size()->SetUnits(TQRUnit::MM);
  band->Size()->SetHeight(20);
  band->Size()->SetWidth(190);
  const Bytes expected = {11,   'S',  'i', 'z', 'e', '.', 'V', 'a',  'l',  'u',  'e',  's',
                          0x01, 0x05, 0,   0,   0,   0,   0,   0,    0,    0xC8, 0x06, 0x40,
                          0x05, 0,    0,   0,   0,   0,   0,   0x80, 0xED, 0x09, 0x40, 0x00};
  EXPECT_TRUE(Contains(Write(form.get()), expected)) << TextOf(Write(form.get()));

  // A stand-alone size object writes the same list.
  TQRBandSize size(nullptr);
  size.SetUnits(TQRUnit::MM);
  size.SetHeight(20);
  size.SetWidth(190);
  TMemoryStream stream;
  TWriter writer(stream);
  size.WriteValues(writer);
  // The first 12 bytes are the length and the 11 characters of the property name; WriteValues
  // writes only the list after them.
  EXPECT_EQ(stream.Bytes(), Bytes(expected.begin() + 12, expected.end()));
}

TEST_F(ReportStreamTest, ValuesListsOfTheWrongLengthAreStreamErrors) {
  // The text is cut where the size list goes, so the cases differ only in that list.
  const std::string head =
      "object F: TForm\r\n  object QRReport: TQRReport\r\n    object Band1: TQRBand\r\n      BandType = rbDetail\r\n";
  const std::string tail = "    end\r\n  end\r\nend\r\n";
  // A band's list has exactly two values, height and width. One value or three raise an error and
  // are not padded or cut.
  EXPECT_THROW(ReadText(head + "      Size.Values = (\r\n        200.0)\r\n" + tail), EReadError);
  EXPECT_THROW(ReadText(head + "      Size.Values = (\r\n        200.0\r\n        1.0\r\n        2.0)\r\n" + tail),
               EReadError);
  // Integers are taken as values.
  TObjectPtr<TForm> form = ReadText(head + "      Size.Values = (\r\n        200\r\n        1900)\r\n" + tail);
  EXPECT_EQ(Find<TQRBand>(*form, "Band1")->Size()->NativeValue(TQRBandSize::kHeight), 200);
}

TEST_F(ReportStreamTest, OldPropertiesAreReadAndDroppedAndNeverWritten) {
  TObjectPtr<TForm> form = ReadText(
      "object F: TForm\r\n"
      "  object QRReport: TQRReport\r\n"
      "    object Band1: TQRBand\r\n"
      "      Align = alTop\r\n"
      "      Ruler = rsNone\r\n"
      "      LinkBand = Band2\r\n"
      "      BandType = rbDetail\r\n"
      "      Frame.Mode = fmInside\r\n"
      "    end\r\n"
      "    object Group1: TQRGroup\r\n"
      "      Level = 2\r\n"
      "      DataSource = DataSource1\r\n"
      "      HeaderBand = Band1\r\n"
      "      OnNeedData = Group1NeedData\r\n"
      "      DataField = 'CustNo'\r\n"
      "    end\r\n"
      "  end\r\n"
      "end\r\n");
  // Band2, DataSource1 and the Group1NeedData handler exist nowhere in the form; reading them must
  // still raise nothing, as the properties are dropped.
  auto* band = Find<TQRBand>(*form, "Band1");
  EXPECT_EQ(band->Align(), alNone);
  EXPECT_EQ(band->BandType(), rbDetail);
  // The old DataField is the exception: its value lives on as the group's expression.
  EXPECT_EQ(Find<TQRGroup>(*form, "Group1")->Expression(), "CustNo");
  const std::string text = TextOf(Write(form.get()));
  // The leading space keeps the names whole, so that a name with a prefix, such as Page.Ruler,
  // does not match the search for Ruler. Mode has none, because it was read as part of Frame.Mode.
  for (const char* old : {" Align = ", " Ruler = ", " LinkBand = ", " Level = ", " DataSource = ", " HeaderBand = ",
                          " OnNeedData = ", " DataField = ", "Mode = "})
    EXPECT_EQ(text.find(old), std::string::npos) << old << "\n" << text;
  EXPECT_NE(text.find("Expression = 'CustNo'"), std::string::npos) << text;
}

TEST_F(ReportStreamTest, BandHeightsWithoutSizeValues) {
  TObjectPtr<TForm> form = ReadText(
      "object F: TForm\r\n"
      "  object QRReport: TQRReport\r\n"
      "    object Tall: TQRBand\r\n"
      "      Height = 55\r\n"
      "      BandType = rbDetail\r\n"
      "    end\r\n"
      "    object Plain: TQRBand\r\n"
      "      Height = 40\r\n"
      "      BandType = rbSummary\r\n"
      "    end\r\n"
      "    object Sized: TQRBand\r\n"
      "      Height = 55\r\n"
      "      BandType = rbTitle\r\n"
      "      Size.Values = (\r\n"
      "        254.0\r\n"
      "        1000.0)\r\n"
      "    end\r\n"
      "  end\r\n"
      "end\r\n");
  auto* tall = Find<TQRBand>(*form, "Tall");
  // Without Size.Values the pixel height is taken: 55 * 254 / 96 gives 145.52 tenths of a
  // millimetre.
  EXPECT_EQ(tall->LoadedHeight(), 55);
  EXPECT_EQ(tall->Height(), 55);
  EXPECT_NEAR(static_cast<double>(tall->Size()->NativeValue(TQRBandSize::kHeight)), 55 * 254 / 96.0, 1e-9);
  EXPECT_EQ(Find<TQRBand>(*form, "Plain")->Height(), 40);
  // Size.Values wins over Height: 254 tenths are one inch, 96 pixels, not the stored 55.
  EXPECT_EQ(Find<TQRBand>(*form, "Sized")->Height(), 96);
  // Stacked once everything is read.
  auto* report = Find<TQRReport>(*form, "QRReport");
  // The order goes by band type, not by place in the file: title, detail, summary.
  EXPECT_EQ(report->BandList(),
            (std::vector<TQRCustomBand*>{Find<TQRBand>(*form, "Sized"), tall, Find<TQRBand>(*form, "Plain")}));
  // The detail starts where the 96-pixel title ends, so stacking used the final height.
  EXPECT_EQ(tall->Top(), Find<TQRBand>(*form, "Sized")->Top() + 96);
}

TEST_F(ReportStreamTest, PrintableBoundsWithoutSizeValues) {
  TObjectPtr<TForm> form = ReadText(
      "object F: TForm\r\n"
      "  object QRReport: TQRReport\r\n"
      "    object Band1: TQRBand\r\n"
      "      BandType = rbDetail\r\n"
      "      object Printable1: TQRPrintable\r\n"
      "        Left = 30\r\n"
      "        Width = 0\r\n"
      "      end\r\n"
      "      object Printable2: TQRPrintable\r\n"
      "        Left = 30\r\n"
      "        Size.Values = (\r\n"
      "          50.8\r\n"
      "          127.0\r\n"
      "          25.4\r\n"
      "          254.0)\r\n"
      "      end\r\n"
      "    end\r\n"
      "  end\r\n"
      "end\r\n");
  auto* first = Find<TQRPrintable>(*form, "Printable1");
  EXPECT_EQ(first->Left(), 30);
  // A stored width of 0 does not survive; the printable gets 10.
  EXPECT_EQ(first->Width(), 10);
  EXPECT_EQ(first->LoadedBounds().Left, 30);
  EXPECT_NEAR(static_cast<double>(first->Size()->NativeValue(TQRPrintableSize::kLeft)), 30 * 254 / 96.0, 1e-9);
  auto* second = Find<TQRPrintable>(*form, "Printable2");
  // The list runs height, left, top, width: 50.8 gives 19.2 pixels, 127 gives 48, 25.4 gives 9.6
  // and 254 gives 96. They replace the stored Left of 30.
  EXPECT_EQ(second->Left(), 48);
  EXPECT_EQ(second->Top(), 10);
  EXPECT_EQ(second->Width(), 96);
  EXPECT_EQ(second->Height(), 19);
}

TEST_F(ReportStreamTest, AStoredFontHeightOfZeroLoads) {
  TObjectPtr<TForm> form = ReadText(
      "object F: TForm\r\n"
      "  object QRReport: TQRReport\r\n"
      "    Font.Height = 0\r\n"
      "    Units = Characters\r\n"
      "    object Band1: TQRBand\r\n"
      "      BandType = rbDetail\r\n"
      "    end\r\n"
      "  end\r\n"
      "end\r\n");
  auto* report = Find<TQRReport>(*form, "QRReport");
  EXPECT_EQ(report->Font()->Height(), 0);
  EXPECT_EQ(report->Units(), TQRUnit::Characters);
  // Sizes in characters depend on the font, and a height of 0 must not turn them into infinity or
  // not-a-number.
  EXPECT_TRUE(std::isfinite(Find<TQRBand>(*form, "Band1")->Size()->Height()));
  EXPECT_TRUE(std::isfinite(report->Page()->Width()));
}

TEST_F(ReportStreamTest, ChildLinksSurviveASave) {
  TObjectPtr<TForm> form = NewForm();
  form->SetName("ChildForm");
  auto* report = Make<TQRReport>(*form, "QRReport", form.get());
  TQRBand* detail = report->CreateBand(rbDetail);
  detail->SetHasChild(true);
  TObjectPtr<TForm> loaded = Read(Write(form.get()));
  auto* loadedDetail = Find<TQRBand>(*loaded, "DetailBand1");
  // Turning HasChild on created the child band; after loading, the link must be back from the
  // parent's side too.
  ASSERT_NE(loadedDetail->ChildBand(), nullptr);
  EXPECT_EQ(loadedDetail->ChildBand()->Name(), "ChildBand1");
}

// A damaged form can put a band beside the report it names as its master
// instead of inside it; freeing the form in any order must stay clean.
TEST_F(ReportStreamTest, ABandBesideTheReportItNamesAsMasterIsFreedCleanly) {
  // Components are created in file order, so the two texts put the master before and after the
  // bands that point to it, and the form is freed with both arrangements.
  for (const char* order : {"report first", "group first"}) {
    const std::string report = "  object QRReport1: TQRReport\r\n  end\r\n";
    const std::string group =
        "  object QRGroup1: TQRGroup\r\n    Master = QRReport1\r\n  end\r\n"
        "  object QRSubDetail1: TQRSubDetail\r\n    Master = QRReport1\r\n  end\r\n";
    const std::string body = std::string(order) == "report first" ? report + group : group + report;
    TObjectPtr<TForm> form = ReadText("object Form1: TForm\r\n" + body + "end\r\n");
    auto* qrReport = Find<TQRReport>(*form, "QRReport1");
    ASSERT_NE(qrReport, nullptr) << order;
    qrReport->SortBands();
    form.reset();
  }
}

// Stored sizes far outside any paper come back as positions whose sums
// still fit (the sanitizer build reports any overflow on the way).
TEST_F(ReportStreamTest, ExtremeStoredSizesLoadIntoSafeGeometry) {
  // 1E300 is far beyond the range of Integer, so a plain conversion to pixels would be undefined.
  // Left and width get 1E300, height and top -1E300; the resulting left and width have to stay
  // within kMaxControlCoordinate.
  for (const char* cls : {"TQRRichText", "TQRLabel", "TQRShape", "TQRImage"}) {
    const std::string text = std::string("object Form1: TForm\r\n  object QRReport1: TQRReport\r\n") +
                             "    object QRBand1: TQRBand\r\n      BandType = rbDetail\r\n" +
                             "      object P1: " + cls + "\r\n" +
                             "        Size.Values = (\r\n          -1E300\r\n          1E300\r\n"
                             "          -1E300\r\n          1E300)\r\n" +
                             "      end\r\n    end\r\n  end\r\nend\r\n";
    TObjectPtr<TForm> form = ReadText(text);
    auto* printable = Find<TQRPrintable>(*form, "P1");
    ASSERT_NE(printable, nullptr) << cls;
    EXPECT_LE(std::abs(printable->Width()), kMaxControlCoordinate) << cls;
    EXPECT_LE(std::abs(printable->Left()), kMaxControlCoordinate) << cls;
    // The result is not used: writing the extreme values must simply not fail.
    Write(form.get());
  }
}

}  // namespace
}  // namespace folian::test
