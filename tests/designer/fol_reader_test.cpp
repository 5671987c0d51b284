/*
 * Checks how stored components are read and how data modules are found by name. Component text
 * goes through ConvertText into a binary stream, which TFolReader reads directly or
 * ReadReportStream reads into a form. Reading errors become message boxes, which the tests inspect
 * in boxes_ and answer through boxAnswer_, and the answer decides whether the load goes on. The
 * remaining tests skip the streams and call SetDmName or the global lookup, where the owner of a
 * component decides which search finds it.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "designer/files/data_module_link.h"
#include "designer/files/fol_data_module.h"
#include "designer/files/fol_reader.h"
#include "designer/files/global_component_lookup.h"
#include "designer/files/report_files.h"
#include "engine/printables/label.h"
#include "platform/classes/component_lookup.h"
#include "platform/classes/object_text.h"
#include "platform/controls/messages.h"
#include "platform/rtl/exceptions.h"
#include "tests/designer/file_layer_fixture.h"

namespace folian::test {
namespace {

// Leaves the stream at position 0, ready to be read. A caller that wants to append must first move
// to the end, or it overwrites the start of the converted object.
void ConvertText(const std::string& text, TMemoryStream& binary) {
  TBytesStream input(text.data(), static_cast<Int64>(text.size()));
  ObjectTextToBinary(input, binary);
  binary.SetPosition(0);
}

class FolReaderTest : public FileLayerTest {};

TEST_F(FolReaderTest, AComponentWhoseNameIsTakenGetsTheFirstFreeDefaultName) {
  struct Case {
    std::vector<std::string> present;
    std::string expected;
  };
  // A free name is kept, as in the last case. A taken one is replaced by the class's base name
  // with the lowest free number: with QRLabel3 present that is 1, and with 3 and 1 present it is
  // 2.
  const std::vector<Case> cases = {
      {{"QRLabel3"}, "QRLabel1"},
      {{"QRLabel3", "QRLabel1"}, "QRLabel2"},
      {{"Other"}, "QRLabel3"},
  };
  for (const Case& c : cases) {
    TObjectPtr<TForm> owner(Create<TForm>(nullptr));
    for (const std::string& name : c.present) Create<TQRLabel>(owner.get())->SetName(name);
    TMemoryStream stream;
    ConvertText("object QRLabel3: TQRLabel\r\nend\r\n", stream);
    stream.SetPosition(stream.Size());
    // ReadComponents reads a list of components, which ends with a zero byte. The conversion
    // yields a single object without that byte, so it is added here.
    const Byte endOfList = 0;
    stream.WriteBuffer(&endOfList, 1);
    stream.SetPosition(0);
    std::vector<std::string> read;
    TFolReader reader(stream, 256);
    // The form serves as both owner and parent. The name is copied inside the callback, so the
    // test sees the name the component has when it is reported.
    reader.ReadComponents(owner.get(), owner.get(), [&](TComponent* component) { read.push_back(component->Name()); });
    EXPECT_EQ(read, std::vector<std::string>{c.expected});
  }
}

TEST_F(FolReaderTest, ReaderErrorsAskOkOrCancel) {
  struct Case {
    std::string message;
    Integer answer;
    std::string shown;
    bool handled;
  };
  const std::string longest(511, 'x');
  const std::string tooLong(512, 'x');
  // The limit lies between 511 and 512 bytes: 511 are shown in full, while 512 are replaced by the
  // short text. The last case has 301 bytes, within the limit, and shows that bytes outside ASCII
  // come through unchanged.
  const std::vector<Case> cases = {
      {"Error reading Label.Colour: Property Colour does not exist", IDOK,
       "Error reading Label.Colour: Property Colour does not exist", true},
      {"Bad value", IDCANCEL, "Bad value", false},
      {longest, IDOK, longest, true},
      {tooLong, IDOK, "To Long", true},
      {std::string(300, '\xC3') + std::string(1, '\xA9'), IDOK, std::string(300, '\xC3') + '\xA9', true},
  };
  TMemoryStream empty;
  TFolReader reader(empty, 256);
  for (const Case& c : cases) {
    boxes_.clear();
    boxAnswer_ = c.answer;
    // Starts as the opposite of the expected value, so HandleError has to set the flag for OK as
    // well as for Cancel.
    bool handled = !c.handled;
    TFolReader::HandleError(reader, c.message, handled);
    EXPECT_EQ(handled, c.handled);
    ASSERT_EQ(boxes_.size(), 1u);
    EXPECT_EQ(boxes_[0].text, c.shown);
    EXPECT_EQ(boxes_[0].caption, "???");
    EXPECT_EQ(boxes_[0].flags, MB_OKCANCEL);
  }
}

TEST_F(FolReaderTest, AStoredLinkToAnAbsentDataModuleIsSkippedOnOkAndStopsTheLoadOnCancel) {
  const std::string text =
      "object Window: TForm\r\n"
      "  object Link: TFolDataModuleLink\r\n"
      "    DmName = 'Nowhere'\r\n"
      "  end\r\n"
      "end\r\n";
  {
    TMemoryStream stream;
    ConvertText(text, stream);
    TObjectPtr<TForm> window(Create<TForm>(nullptr));
    ReadReportStream(window.get(), stream, false);
    // The link exists and has its name although its DmName could not be resolved. OK skips the one
    // property, not the object that holds it.
    auto* link = dynamic_cast<TFolDataModuleLink*>(window->FindComponent("Link"));
    ASSERT_NE(link, nullptr);
    EXPECT_EQ(link->DataModule(), nullptr);
    ASSERT_EQ(boxes_.size(), 1u);
    EXPECT_NE(boxes_[0].text.find("Datamodule Nowhere not found in memory"), std::string::npos) << boxes_[0].text;
  }
  boxAnswer_ = IDCANCEL;
  TMemoryStream stream;
    ConvertText(text, stream);
  TObjectPtr<TForm> window(Create<TForm>(nullptr));
  EXPECT_THROW(ReadReportStream(window.get(), stream, false), EReadError);
}

TEST_F(FolReaderTest, DmNameLooksInTheApplicationThenInTheOwner) {
  TFolDataModule* global = NewDataModule("Sales");
  TObjectPtr<TForm> window(Create<TForm>(nullptr));
  // A plain TDataModule is enough: the link is not limited to TFolDataModule.
  auto* local = Create<TDataModule>(window.get());
  local->SetName("Local");
  auto* sameName = Create<TDataModule>(window.get());
  sameName->SetName("SALES");
  // The application owns a component named Stock that is no data module. The search must pass over
  // it and go on to the owner, where stockHere has the same name.
  TObjectPtr<TComponent> notAModule(Create<TComponent>(Application));
  notAModule->SetName("Stock");
  auto* stockHere = Create<TDataModule>(window.get());
  stockHere->SetName("Stock");
  auto* link = Create<TFolDataModuleLink>(window.get());

  // Two modules match when case is ignored, and the application's one wins over SALES in the
  // window. DmName then returns the module's own spelling, not the one passed in.
  link->SetDmName("sales");
  EXPECT_EQ(link->DataModule(), global);
  EXPECT_EQ(link->DmName(), "Sales");
  link->SetDmName("LOCAL");
  EXPECT_EQ(link->DataModule(), local);
  link->SetDmName("Stock");
  EXPECT_EQ(link->DataModule(), stockHere);
  // An empty name does not clear the link but fails like an unknown one, with two spaces in the
  // message where the name would be.
  for (const std::string name : {"Nope", ""}) {
    try {
      link->SetDmName(name);
      ADD_FAILURE() << name;
    } catch (const Exception& e) {
      EXPECT_EQ(e.Message(), "Datamodule " + name + " not found in memory");
    }
  }
  // DmName follows the linked module, so it becomes empty as soon as the module is freed.
  stockHere->Free();
  EXPECT_EQ(link->DataModule(), nullptr);
  EXPECT_EQ(link->DmName(), "");

  // Without an owner there is no second place to search: Local, which belongs to the window, is
  // not found, but the application's Sales is. The link has no owner to free it either, hence the
  // Free below.
  auto* unowned = Create<TFolDataModuleLink>(nullptr);
  EXPECT_THROW(unowned->SetDmName("Local"), Exception);
  unowned->SetDmName("Sales");
  EXPECT_EQ(unowned->DataModule(), global);
  unowned->Free();
}

TEST_F(FolReaderTest, GlobalLookupFindsTheApplicationsComponentsThenAsksThePreviousLookup) {
  TObjectPtr<TComponent> plain(Create<TComponent>(Application));
  plain->SetName("Plain");
  // This module does not belong to the application, so its name is found only when the search is
  // passed on to the previous lookup.
  TObjectPtr<TDataModule> orphan(Create<TDataModule>(nullptr));
  orphan->SetName("Orphan");
  EXPECT_EQ(GlobalComponentLookup("plain"), plain.get());
  EXPECT_EQ(GlobalComponentLookup("ORPHAN"), orphan.get());
  EXPECT_EQ(GlobalComponentLookup("Nothing"), nullptr);
  EXPECT_EQ(GlobalComponentLookup(""), nullptr);
  // Installed: the class library's lookup is this one.
  EXPECT_EQ(FindGlobalComponent("Plain"), plain.get());
  InstallGlobalComponentLookup();  // again: no lookup chained to itself
  EXPECT_EQ(FindGlobalComponent("Nothing"), nullptr);
}

}  // namespace
}  // namespace folian::test
