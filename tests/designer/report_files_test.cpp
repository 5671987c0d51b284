/*
 * Saves report windows to files, compares the bytes with contents put together by hand, and loads
 * them again. A report file is a header, a list of linked data modules and the component stream;
 * .ftx holds the list and stream as text, the other extensions tried here as binary. The helpers
 * build the expected list items and streams, while the base fixture supplies windows, data
 * modules, paths and the recorded message boxes. Data modules have to be loaded before the stream,
 * whose references lead into them. Several tests loop over cases and renew the fixture by hand
 * between them.
 */
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "designer/files/data_module_link.h"
#include "designer/files/data_module_list.h"
#include "designer/files/file_hooks.h"
#include "designer/files/fol_data_module.h"
#include "designer/files/modified_tag.h"
#include "designer/files/report_files.h"
#include "engine/model/band.h"
#include "engine/model/band_switches.h"
#include "engine/model/child_band.h"
#include "engine/model/group.h"
#include "engine/model/report.h"
#include "engine/model/sub_detail.h"
#include "engine/printables/db_text.h"
#include "engine/printables/expr_text.h"
#include "engine/printables/image.h"
#include "engine/printables/label.h"
#include "engine/printables/memo.h"
#include "engine/printables/repeat_db_text.h"
#include "engine/printables/rich_text.h"
#include "engine/printables/shape.h"
#include "engine/printables/sys_data.h"
#include "engine/printables/table_printables.h"
#include "platform/classes/component_streams.h"
#include "platform/classes/object_text.h"
#include "platform/db/data_source.h"
#include "platform/db/query.h"
#include "platform/db/table.h"
#include "platform/graphics/bitmap.h"
#include "platform/graphics/picture.h"
#include "platform/rtl/exceptions.h"
#include "platform/rtl/scope_guard.h"
#include "platform/rtl/string_list.h"
#include "tests/designer/file_layer_fixture.h"
#include "tests/support/exception_message.h"
#include "tests/support/file_size_limit.h"

namespace folian::test {
namespace {

const std::string kHeader = "Folian File 3";
// Line feed first, then carriage return, the reverse of the usual CR LF. The text list depends on
// this order, as the ReadListLine test shows.
const std::string kEnd = "\x0A\x0D";

// A list item in binary form: a 16-bit length, low byte first, then the characters. "Sales"
// becomes 05 00 and five letters, and an empty item is two zero bytes. The length holds at most
// 65535.
std::string Binary16(const std::string& item) {
  return std::string{static_cast<char>(item.size() & 0xFF), static_cast<char>(item.size() >> 8)} + item;
}

std::string BinaryStreamOf(TComponent* root) {
  TMemoryStream stream;
  WriteComponentStream(stream, root);
  return stream.ToString();
}

std::string TextStreamOf(TComponent* root) {
  TMemoryStream binary;
  WriteComponentStream(binary, root);
  // Writing leaves the position at the end; without going back to the start the conversion would
  // find nothing to read.
  binary.SetPosition(0);
  TMemoryStream text;
  ObjectBinaryToText(binary, text);
  return text.ToString();
}

// The link is owned by the root, so it is streamed as one of its components, under a name such as
// "LinkSales".
TFolDataModuleLink* LinkTo(TComponent* root, TDataModule* module) {
  auto* link = Create<TFolDataModuleLink>(root);
  link->SetName("Link" + module->Name());
  link->SetDataModule(module);
  return link;
}

// Gives the links in the order in which the root owns them, so tests can match them by index with
// the order in which they were made.
std::vector<TFolDataModuleLink*> LinksOf(TComponent* root) {
  std::vector<TFolDataModuleLink*> links;
  for (int i = 0; i < root->ComponentCount(); ++i)
    if (auto* link = dynamic_cast<TFolDataModuleLink*>(root->Components(i))) links.push_back(link);
  return links;
}

class ReportFilesTest : public FileLayerTest {};

TEST_F(ReportFilesTest, ANewReportStartsWithTheHeaderAndAnEmptyList) {
  // An empty list is an empty name and an empty file name: two bare line ends after the header's
  // own in text, four zero bytes in binary. The zeros are made with std::string(4, '\0') because a
  // plain literal would end at the first of them. "NEW.FTX" shows that the extension is matched
  // without regard to case.
  struct Case {
    std::string fileName;
    std::string prefix;
  };
  const std::vector<Case> cases = {
      {"new.ftx", kHeader + kEnd + kEnd + kEnd + "object "},
      {"NEW.FTX", kHeader + kEnd + kEnd + kEnd + "object "},
      {"new.frp", kHeader + std::string(4, '\0') + "TPF0"},
      {"new.txt", kHeader + std::string(4, '\0') + "TPF0"},
      {"new.dfm", kHeader + std::string(4, '\0') + "TPF0"},
  };
  for (const Case& c : cases) {
    TObjectPtr<TForm> window = NewReportWindow();
    // The mark is set by hand so that the check below proves that saving clears it.
    SetModifiedTag(window.get(), true);
    ASSERT_NO_THROW(WriteReportFile(window.get(), PathOf(c.fileName)));
    // Only the beginning is compared here; the whole content is checked by the test with linked
    // data modules.
    EXPECT_EQ(ReadBytes(PathOf(c.fileName)).substr(0, c.prefix.size()), c.prefix) << c.fileName;
    EXPECT_FALSE(IsModifiedTag(window.get())) << c.fileName;
  }
  TObjectPtr<TForm> window = NewReportWindow();
  EXPECT_EQ(MessageOf([&] { WriteReportFile(window.get(), ""); }),
            "Cannot save the report ReportWindow. It has no file name");
  EXPECT_THROW(WriteReportFile(nullptr, PathOf("none.frp")), EInvalidOperation);
}

TEST_F(ReportFilesTest, LinkedDataModulesAreListedAndLoadedBeforeTheStream) {
  for (const std::string extension : {".ftx", ".frp"}) {
    const std::string salesFile = PathOf("sales.fdm");
    const std::string stockFile = PathOf("stock.fdm");
    TFolDataModule* sales = NewDataModule("Sales", salesFile);
    TFolDataModule* stock = NewDataModule("Stock", stockFile);
    const std::string reportFile = PathOf("linked" + extension);
    {
      TObjectPtr<TForm> window = NewReportWindow();
      LinkTo(window.get(), sales);
      LinkTo(window.get(), stock);
      // The report's data set lives in the data module, not in the window, so the stream holds a
      // reference to another root. It can be resolved only if Sales is already loaded when the
      // stream is read.
      ReportOf(*window)->SetDataSet(dynamic_cast<TDataSet*>(sales->FindComponent("Customers")));
      ASSERT_NO_THROW(WriteReportFile(window.get(), reportFile));
      const bool text = extension == ".ftx";
      // Each module gives two items, name and file name, in the order of the links; an empty pair
      // then ends the list and the stream follows directly.
      const std::string expected =
          text ? kHeader + kEnd + "Sales" + kEnd + salesFile + kEnd + "Stock" + kEnd + stockFile + kEnd + kEnd + kEnd +
                     TextStreamOf(window.get())
               : kHeader + Binary16("Sales") + Binary16(salesFile) + Binary16("Stock") + Binary16(stockFile) +
                     std::string(4, '\0') + BinaryStreamOf(window.get());
      EXPECT_EQ(ReadBytes(reportFile), expected) << extension;
    }
    // The modules are freed so that the load below has to bring them back from their files instead
    // of finding them in memory.
    sales->Free();
    stock->Free();

    std::vector<std::string> loadOrder;
    // The real hook is copied before it is replaced. The recording calls this copy; calling
    // LoadDataModuleHook by name would run the recording itself without end.
    const TLoadDataModuleHook previous = LoadDataModuleHook;
    TObjectPtr<TForm> loaded(Create<TForm>(nullptr));
    {
      TValueScope<TLoadDataModuleHook> recording(
          LoadDataModuleHook, [&](TComponent* owner, const std::string& folder, const std::string& name,
                                  const std::string& fileName, TFolDataModule*& module) {
            loadOrder.push_back(name + " " + fileName);
            return previous(owner, folder, name, fileName, module);
          });
      ASSERT_NO_THROW(ReadReportFile(loaded.get(), reportFile));
    }
    EXPECT_EQ(loadOrder, (std::vector<std::string>{"Sales " + salesFile, "Stock " + stockFile}));

    auto* loadedSales = dynamic_cast<TFolDataModule*>(Application->FindComponent("Sales"));
    ASSERT_NE(loadedSales, nullptr);
    EXPECT_EQ(loadedSales->FileName, salesFile);
    const std::vector<TFolDataModuleLink*> links = LinksOf(loaded.get());
    // A fatal check, because the lines below index into the vector.
    ASSERT_EQ(links.size(), 2u);
    EXPECT_EQ(links[0]->DataModule(), loadedSales);
    EXPECT_EQ(links[1]->DmName(), "Stock");
    // "Sales.Customers" in the stream resolved through the global lookup.
    EXPECT_EQ(ReportOf(*loaded)->DataSet(), loadedSales->FindComponent("Customers"));
    EXPECT_FALSE(IsModifiedTag(loaded.get()));
    EXPECT_TRUE(boxes_.empty());
    // gtest renews the fixture only between tests, so the loop does it by hand. The next extension
    // then starts without the modules loaded in this round.
    TearDown();
    SetUp();
  }
}

template <typename T>
T* Make(TForm& window, const std::string& name) {
  // The window becomes the owner, so the component is streamed with it and can be found by name
  // after loading.
  auto* component = Create<T>(&window);
  component->SetName(name);
  return component;
}

// Every band type, every printable kind, tables, queries, data sources and a link.
void BuildFullReport(TForm& window, TDataModule* module) {
  TQRReport* report = FileLayerTest::ReportOf(window);
  auto* customers = Make<TTable>(window, "Customers");
  customers->SetTableName("cust");
  auto* customerSource = Make<TDataSource>(window, "CustomerSource");
  customerSource->SetDataSet(customers);
  auto* orders = Make<TTable>(window, "Orders");
  orders->SetTableName("ord");
  // Orders points to a data source that in turn points to Customers, so the file has to carry a
  // chain of references between components.
  orders->SetMasterSource(customerSource);
  orders->SetMasterFields("id");
  auto* totals = Make<TQuery>(window, "Totals");
  totals->SQL()->Add("select sum(amount) from ord where custno = :id");
  totals->SetDataSource(customerSource);
  auto* link = Create<TFolDataModuleLink>(&window);
  link->SetName("SalesLink");
  link->SetDataModule(module);

  report->SetDataSet(customers);
  report->SetReportTitle("Everything");
  // Each band has to be switched on before FindBand can be asked for it further down, where the
  // results become parents.
  TQRReportBands* bands = report->Bands();
  bands->SetHasTitle(true);
  bands->SetHasPageHeader(true);
  bands->SetHasColumnHeader(true);
  bands->SetHasDetail(true);
  bands->SetHasSummary(true);
  bands->SetHasPageFooter(true);
  report->FindBand(rbPageHeader)->SetHasChild(true);
  auto* group = Make<TQRGroup>(window, "CustomerGroup");
  group->SetParent(report);
  group->SetExpression("Customers.city");
  // The footer band is created by the report, and the group refers to it as a separate component;
  // the link between them has to survive too.
  group->SetFooterBand(report->CreateBand(rbGroupFooter));
  auto* subDetail = Make<TQRSubDetail>(window, "OrderLines");
  subDetail->SetParent(report);
  subDetail->SetDataSet(orders);
  subDetail->Bands()->SetHasHeader(true);
  subDetail->Bands()->SetHasFooter(true);

  TQRCustomBand* detail = report->FindBand(rbDetail);
  auto* label = Make<TQRLabel>(window, "NameLabel");
  label->SetParent(detail);
  label->SetCaption("Name");
  auto* memo = Make<TQRMemo>(window, "NoteMemo");
  memo->SetParent(detail);
  memo->Lines()->Add("first");
  memo->Lines()->Add("second");
  auto* dbText = Make<TQRDBText>(window, "NameText");
  dbText->SetParent(detail);
  dbText->SetDataSet(customers);
  dbText->SetDataField("name");
  auto* expr = Make<TQRExpr>(window, "CountExpr");
  expr->SetParent(report->FindBand(rbSummary));
  expr->SetExpression("COUNT");
  auto* sysData = Make<TQRSysData>(window, "PageNumber");
  sysData->SetParent(report->FindBand(rbPageFooter));
  sysData->SetData(qrsPageNumber);
  auto* remote = Make<TQRDBText>(window, "RemoteText");
  remote->SetParent(detail);
  // Two data sets are called "Customers": the window's own table, used by NameText, and the one in
  // the data module, used here. A reader that mixed them up would be caught by the check on
  // RemoteText.
  remote->SetDataSet(dynamic_cast<TDataSet*>(module->FindComponent("Customers")));
  remote->SetDataField("city");

  auto* repeat = Make<TFolQrDbText>(window, "CityText");
  repeat->SetParent(detail);
  repeat->SetDataSet(customers);
  repeat->SetDataField("city");
  auto* shape = Make<TQRShape>(window, "Ring");
  shape->SetParent(detail);
  shape->SetShape(qrsCircle);
  auto* image = Make<TQRImage>(window, "Logo");
  image->SetParent(report->FindBand(rbTitle));
  TBitmap bitmap;
  // A bitmap of 4 by 3 pixels is small, but it gives the picture binary data to carry through the
  // text form as well.
  bitmap.SetSize(4, 3);
  image->Picture()->Assign(&bitmap);
  image->SetStretch(true);
  auto* rich = Make<TQRRichText>(window, "Notes");
  rich->SetParent(report->FindBand(rbSummary));
  rich->Lines()->SetText("{\\rtf1\\ansi{\\fonttbl{\\f0 Arial;}}\\f0\\fs20 plain {\\b bold}\\par}");
  TQRCustomBand* header = report->FindBand(rbColumnHeader);
  auto* tableHeader = Make<TQrHeader>(window, "TableHeader");
  tableHeader->SetParent(header);
  tableHeader->SetColumns("28.000;78.000");
  auto* tableLine = Make<TQrLine>(window, "TableLine");
  tableLine->SetParent(detail);
  // The line and the footer refer to a header standing in another band, so these references cross
  // parents.
  tableLine->SetHeader(tableHeader);
  auto* tableFooter = Make<TQrFooter>(window, "TableFooter");
  tableFooter->SetParent(report->FindBand(rbSummary));
  tableFooter->SetHeader(tableHeader);
}

TEST_F(ReportFilesTest, AFullReportSurvivesSaveLoadSaveByteForByte) {
  for (const std::string extension : {".ftx", ".frp"}) {
    TFolDataModule* sales = NewDataModule("Sales", PathOf("sales.fdm"));
    const std::string first = PathOf("full" + extension);
    const std::string second = PathOf("again" + extension);
    {
      TObjectPtr<TForm> window = NewReportWindow("FullReport");
      BuildFullReport(*window, sales);
      ASSERT_NO_THROW(WriteReportFile(window.get(), first));
    }
    // Freeing the module makes the load depend on the list in the file, not on what is still in
    // memory.
    sales->Free();
    TObjectPtr<TForm> loaded(Create<TForm>(nullptr));
    ASSERT_NO_THROW(ReadReportFile(loaded.get(), first));
    EXPECT_EQ(loaded->Name(), "FullReport");
    ASSERT_NO_THROW(WriteReportFile(loaded.get(), second));
    // The second file is written from the loaded window alone, so a value lost, changed or put in
    // another order by loading shows up as a difference.
    EXPECT_EQ(ReadBytes(second), ReadBytes(first)) << extension;
    auto* remote = dynamic_cast<TQRDBText*>(loaded->FindComponent("RemoteText"));
    ASSERT_NE(remote, nullptr);
    EXPECT_EQ(remote->DataSet(), Application->FindComponent("Sales")->FindComponent("Customers"));
    // The streamed part is evaluated only when the check fails, so front() is never called on an
    // empty list.
    EXPECT_TRUE(boxes_.empty()) << boxes_.front().text;
    TearDown();
    SetUp();
  }
}

TEST_F(ReportFilesTest, OlderFilesOpenWithTheirModifiedMark) {
  const std::string salesFile = PathOf("sales.fdm");
  // Creating the module leaves its file on disk; the object itself is freed at once, so the old
  // files below have to load it.
  NewDataModule("Sales", salesFile)->Free();
  TObjectPtr<TForm> source = NewReportWindow("OldReport");
  const std::string binary = BinaryStreamOf(source.get());
  const std::string text = TextStreamOf(source.get());
  const std::string resName = "OLDREPORT";
  // A stream wrapped in a resource header: fixed bytes, the name ended by a zero, two more bytes,
  // then the stream's length in four bytes, low byte first. The upper two are fixed at zero, so
  // this works for a stream below 65536 bytes. Lengths are passed to std::string where a literal
  // contains a zero.
  const std::string resource = std::string("\xFF\x0A\x00", 3) + resName + '\0' + std::string("\x30\x10", 2) +
                               std::string{static_cast<char>(binary.size()), static_cast<char>(binary.size() >> 8),
                                           0, 0} +
                               binary;
  // In version 2 the pair is followed directly by the stream, with no empty pair between, and its
  // items have binary lengths even in the .ftx file.
  const std::string oldPair = Binary16("Sales") + Binary16(salesFile);
  struct Case {
    std::string fileName;
    std::string bytes;
    bool modified;
    bool linked;
  };
  // The binary samples, wrapped or not, open as modified, and the text ones do not, whether or not
  // a header stands in front.
  const std::vector<Case> cases = {
      {"plain.frp", binary, true, false},
      {"plain.ftx", text, false, false},
      {"wrapped.qr", resource, true, false},
      {"old.frp", "Folian File 2" + oldPair + binary, true, true},
      {"old.ftx", "Folian File 2" + oldPair + text, false, true},
  };
  for (const Case& c : cases) {
    WriteBytes(PathOf(c.fileName), c.bytes);
    TObjectPtr<TForm> window(Create<TForm>(nullptr));
    ASSERT_NO_THROW(ReadReportFile(window.get(), PathOf(c.fileName))) << c.fileName;
    EXPECT_NE(ReportOf(*window), nullptr) << c.fileName;
    EXPECT_EQ(IsModifiedTag(window.get()), c.modified) << c.fileName;
    const std::vector<TFolDataModuleLink*> links = LinksOf(window.get());
    ASSERT_EQ(links.size(), c.linked ? 1u : 0u) << c.fileName;
    if (c.linked) {
      EXPECT_EQ(links[0]->DmName(), "Sales");
      // Freeing the module clears the link's pointer, and it makes the next linked case load Sales
      // anew.
      Application->FindComponent("Sales")->Free();
      EXPECT_EQ(links[0]->DataModule(), nullptr);
    }
  }
  // A damaged plain stream is not read a second time as a wrapped one.
  WriteBytes(PathOf("broken.frp"), binary.substr(0, binary.size() - 3));
  TObjectPtr<TForm> broken(Create<TForm>(nullptr));
  EXPECT_THROW(ReadReportFile(broken.get(), PathOf("broken.frp")), EReadError);

  // Saved again, an old report opens unmodified.
  TObjectPtr<TForm> window(Create<TForm>(nullptr));
  ReadReportFile(window.get(), PathOf("plain.frp"));
  // This save writes the version 3 header that the old file lacked, which is why the reopened
  // report carries no mark.
  WriteReportFile(window.get(), PathOf("saved.frp"));
  TObjectPtr<TForm> reopened(Create<TForm>(nullptr));
  ReadReportFile(reopened.get(), PathOf("saved.frp"));
  EXPECT_FALSE(IsModifiedTag(reopened.get()));
}

TEST_F(ReportFilesTest, AnOldFileWhoseDataModuleIsMissingGetsNoLinkAndNoEmptyDataModule) {
  TObjectPtr<TForm> source = NewReportWindow("OldReport");
  WriteBytes(PathOf("old.frp"), "Folian File 2" + Binary16("Gone") + Binary16(PathOf("gone.fdm")) +
                                    BinaryStreamOf(source.get()));
  // Counted before the load, so that even an empty data module left behind in Application would
  // show.
  const int before = Application->ComponentCount();
  TObjectPtr<TForm> window(Create<TForm>(nullptr));
  ASSERT_NO_THROW(ReadReportFile(window.get(), PathOf("old.frp")));
  EXPECT_EQ(Application->ComponentCount(), before);
  EXPECT_TRUE(LinksOf(window.get()).empty());
  EXPECT_TRUE(boxes_.empty());
}

TEST_F(ReportFilesTest, ReadListLineEndsOnlyAtLineFeedThenCarriageReturn) {
  struct Case {
    std::string bytes;
    std::string line;
    std::string rest;
  };
  // The marker works like a pair of places filled by the next two control characters. If they are
  // not 0A 0D, further ones are dropped until an ordinary character starts the pair afresh. In
  // "a\n\n\rb\n\rz" the two 0A fill it, the 0D is dropped, "b" starts again, and 0A 0D ends the
  // line as "ab", leaving "z".
  const std::vector<Case> cases = {
      {"Sales\n\rnext", "Sales", "next"},
      {"\n\r", "", ""},
      {"a\rb\nc\n\r", "abc", ""},
      // 0D 0A fills the marker; the 0A 0D after it is dropped.
      {"ab\r\n\n\rcd\n\r", "abcd", ""},
      {"a\n\n\rb\n\rz", "ab", "z"},
      {"\r\n\r\nx\n\r", "x", ""},
  };
  for (const Case& c : cases) {
    TBytesStream stream(c.bytes.data(), static_cast<Int64>(c.bytes.size()));
    EXPECT_EQ(ReadListLine(stream), c.line) << c.bytes;
    // The position matters as much as the text: the next item, or the stream itself, begins right
    // behind the marker, so reading one byte too many would damage it.
    EXPECT_EQ(c.bytes.substr(static_cast<std::size_t>(stream.Position())), c.rest) << c.bytes;
  }
  // The last input does end in 0A 0D, but the 0D 0A before it has already filled the marker. No
  // line end is seen, and the reader must raise at the end of the data instead of waiting for
  // more.
  for (const std::string bytes : {"", "Sales", "Sales\r\n", "Sales\n", "ab\r\n\n\r"}) {
    TBytesStream stream(bytes.data(), static_cast<Int64>(bytes.size()));
    EXPECT_THROW(ReadListLine(stream), EReadError) << bytes;
  }
}

TEST_F(ReportFilesTest, ATruncatedListRaisesInsteadOfHanging) {
  // Each list breaks off at another point. "cut.frp" promises 32 characters and has two;
  // "cut2.frp" promises 65535 and has five; "cut3.frp" has an empty name and only half of the next
  // length. "cut2.ftx" uses CR LF throughout, so its first line never ends.
  const std::vector<std::pair<std::string, std::string>> cases = {
      {"cut.ftx", kHeader + kEnd + "Sales" + kEnd + "/x/sales.fdm"},
      {"cut2.ftx", kHeader + kEnd + "Sales\r\n/x/sales.fdm\r\n\r\n"},
      {"cut3.ftx", kHeader},
      {"cut.frp", kHeader + Binary16("Sales") + std::string("\x20\x00/x", 4)},
      {"cut2.frp", kHeader + std::string("\xFF\xFF", 2) + "Sales"},
      {"cut3.frp", kHeader + std::string(3, '\0')},
      {"cut4.frp", "Folian File 2" + std::string("\x05\x00Sa", 4)},
  };
  for (const auto& [name, bytes] : cases) {
    WriteBytes(PathOf(name), bytes);
    TObjectPtr<TForm> window(Create<TForm>(nullptr));
    EXPECT_THROW(ReadReportFile(window.get(), PathOf(name)), EReadError) << name;
  }
}

TEST_F(ReportFilesTest, AMissingRootOrFileRaisesWithTheFileName) {
  TObjectPtr<TForm> window(Create<TForm>(nullptr));
  EXPECT_EQ(MessageOf([&] { ReadReportFile(window.get(), PathOf("missing.frp")); }),
            "Cannot open file " + PathOf("missing.frp") + ". No such file or directory");
  EXPECT_THROW(ReadReportFile(window.get(), ""), EFOpenError);
  // The file is missing as well, yet the error is about the null root, so the root is checked
  // before the file is opened.
  EXPECT_THROW(ReadReportFile(nullptr, PathOf("missing.frp")), EInvalidOperation);
  // The failed reads have left nothing behind in the window.
  EXPECT_EQ(window->ComponentCount(), 0);
}

// A failed ASSERT returns from this helper only, not from the test that called it; gtest allows it
// here because the function returns void.
void MakeFifo(const std::string& path) { ASSERT_EQ(::mkfifo(path.c_str(), 0600), 0); }

void MakeSparseFile(const std::string& path) {
  // Creates the empty file first, because resize_file works only on one that exists.
  std::ofstream{path};
  // The shift is done in uintmax_t because 3 << 30, or 3221225472, does not fit a 32-bit int. The
  // file has that length but takes next to no space where the file system supports holes.
  std::filesystem::resize_file(path, std::uintmax_t{3} << 30);
}

// Paths in a report file are untrusted: one that names a FIFO or a huge
// file neither blocks the program nor fills its memory.
TEST_F(ReportFilesTest, AListedDataModuleThatIsNoRegularFileIsRefusedAndTheReportOpens) {
  struct Case {
    std::string name;
    void (*make)(const std::string& path);
    std::string reason;
  };
  const std::vector<Case> cases = {
      {"a FIFO", &MakeFifo, "It is not a regular file"},
      {"a sparse file of 3 GB", &MakeSparseFile, "It is larger than 64 MB"},
  };
  TObjectPtr<TForm> source = NewReportWindow("Listing");
  const std::string listed = PathOf("listed.fdm");
  for (const Case& c : cases) {
    c.make(listed);
    WriteBytes(PathOf("report.frp"), kHeader + Binary16("Listed") + Binary16(listed) + std::string(4, '\0') +
                                         BinaryStreamOf(source.get()));
    const int before = Application->ComponentCount();
    TObjectPtr<TForm> window(Create<TForm>(nullptr));
    ASSERT_NO_THROW(ReadReportFile(window.get(), PathOf("report.frp"))) << c.name;
    EXPECT_NE(ReportOf(*window), nullptr) << c.name;
    EXPECT_EQ(Application->ComponentCount(), before) << c.name;
    // Exactly one box for each case: the user hears about the data module once, and the report
    // still opens without it.
    ASSERT_EQ(boxes_.size(), 1u) << c.name;
    // The box ends the sentence with a full stop, which the raised message for a report file does
    // not have.
    EXPECT_EQ(boxes_[0].text, "Cannot open file " + listed + ". " + c.reason + ".") << c.name;
    boxes_.clear();
    // The FIFO has to be gone before the next case makes its file at the same path, since opening
    // a FIFO for writing waits until somebody reads from it.
    std::filesystem::remove(listed);
  }
}

TEST_F(ReportFilesTest, AReportFileLargerThanAnyRealOneIsRefusedBeforeItIsRead) {
  const std::string huge = PathOf("huge.frp");
  MakeSparseFile(huge);
  TObjectPtr<TForm> window(Create<TForm>(nullptr));
  // The limit and the wording are the same as for a listed data module, but here the reason is
  // raised to the caller instead of being shown in a box.
  EXPECT_EQ(MessageOf([&] { ReadReportFile(window.get(), huge); }),
            "Cannot open file " + huge + ". It is larger than 64 MB");
}

// However a save fails, the old file stays, the report stays modified, the
// progress hook hears the end of the save and the message says what failed.
TEST_F(ReportFilesTest, AFailedSaveKeepsTheOldFileAndTheModifiedMark) {
  const std::string reportFile = PathOf("kept.ftx");
  struct Case {
    std::string name;
    // Each case receives the save as a callback, so it can put its failure in place around the
    // call and take it away again before the results are checked.
    std::function<void(TFolDataModule& linked, const std::function<void()>& save)> fail;
    std::string message;
  };
  const std::vector<Case> cases = {
      {"a name the list cannot hold",
       [this](TFolDataModule& linked, const std::function<void()>& save) {
         linked.FileName = PathOf("bad\nname.fdm");  // a line end cannot be listed in a text file
         save();
       },
       "A datamodule name or file name holds a line end: " + PathOf("bad\nname.fdm")},
      {"a progress hook that fails at the start",
       [](TFolDataModule&, const std::function<void()>& save) {
         // The capture is evaluated before the hook is replaced, so it holds the recorder
         // installed further down. Each call is recorded first, and only the one at the start
         // throws; the call at the end still gets through.
         TValueScope<TSaveProgressHook> failing(SaveProgressHook, [recording = SaveProgressHook](bool starting) {
           recording(starting);
           if (starting) throw EWriteError("The data manager could not put its components back");
         });
         save();
       },
       "The data manager could not put its components back"},
      {"a full disk",
       [](TFolDataModule&, const std::function<void()>& save) {
         // The limit stands in for a full disk. It is far smaller than the report, so the write
         // breaks off partway, and it applies only while this object lives.
         FileSizeLimit full(64);
         save();
       },
       "Cannot write " + reportFile + ". File too large"},
  };
  for (const Case& c : cases) {
    TFolDataModule* sales = NewDataModule("Sales", PathOf("sales.fdm"));
    TObjectPtr<TForm> window = NewReportWindow();
    ASSERT_NO_THROW(WriteReportFile(window.get(), reportFile));
    const std::string before = ReadBytes(reportFile);
    // The link is added after the first good save, so a completed second save would have changed
    // the file. Equal bytes below therefore mean that the old content was kept.
    LinkTo(window.get(), sales);
    SetModifiedTag(window.get(), true);
    std::vector<bool> progress;
    std::string message;
    {
      TValueScope<TSaveProgressHook> recording(SaveProgressHook,
                                               [&progress](bool starting) { progress.push_back(starting); });
      message = MessageOf([&] { c.fail(*sales, [&] { WriteReportFile(window.get(), reportFile); }); });
    }
    EXPECT_EQ(message, c.message) << c.name;
    EXPECT_EQ(ReadBytes(reportFile), before) << c.name;
    EXPECT_TRUE(IsModifiedTag(window.get())) << c.name;
    // One start and one end in every case, even if the failure came from the start call itself;
    // whoever paused something at the start can rely on the end.
    EXPECT_EQ(progress, (std::vector<bool>{true, false})) << c.name;
    TearDown();
    SetUp();
  }
}

TEST_F(ReportFilesTest, ADataModuleNameTakenByAnotherKindOfComponentIsReportedByTheLoader) {
  // A plain component owned by Application takes the name, so the loader finds an object called
  // "Sales" that is no data module.
  TObjectPtr<TComponent> plain(Create<TComponent>(Application));
  plain->SetName("Sales");
  EXPECT_EQ(LoadListedDataModule("Sales", PathOf("sales.fdm")), nullptr);
  ASSERT_EQ(boxes_.size(), 1u);
  EXPECT_EQ(boxes_[0].text, "DataModule Sales not loaded.\n\rObject with the same name already loaded");
  // An empty pair, the one that ends a list, is no module: the result is null and the number of
  // boxes stays at one.
  EXPECT_EQ(LoadListedDataModule("", ""), nullptr);
  EXPECT_EQ(boxes_.size(), 1u);

  // The reader itself shows nothing: what the user is told is the hook's.
  std::vector<std::string> asked;
  TValueScope<TLoadDataModuleHook> recording(
      LoadDataModuleHook, [&](TComponent*, const std::string&, const std::string& name, const std::string& fileName,
                              TFolDataModule*& module) {
        asked.push_back(name + " " + fileName);
        // This hook refuses without a word. The count of boxes below stays at one, which shows
        // that LoadListedDataModule adds no message of its own.
        module = nullptr;
        return false;
      });
  EXPECT_EQ(LoadListedDataModule("Sales", PathOf("sales.fdm")), nullptr);
  EXPECT_EQ(asked, (std::vector<std::string>{"Sales " + PathOf("sales.fdm")}));
  EXPECT_EQ(boxes_.size(), 1u);
}

}  // namespace
}  // namespace folian::test
