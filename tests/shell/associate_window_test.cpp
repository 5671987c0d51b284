// The file associations: the class keys of the ticked types and nothing
// else, and the same types registered with the desktop so that its own
// tools (update-mime-database, xdg-mime, gio) find and open them, with a
// program path that a shell would misread; registrations add up, and a
// failing helper never passes as success.
#include "shell/associate_window.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <optional>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "platform/controls/check_boxes.h"
#include "platform/controls/dialog_hook.h"
#include "platform/registry/registry.h"
#include "platform/rtl/exceptions.h"
#include "platform/rtl/files.h"
#include "platform/rtl/run_program.h"
#include "tests/shell/small_dialogs_fixture.h"
#include "tests/support/environment_variable.h"

namespace folian::test {
namespace fs = std::filesystem;
namespace {

// Gives an empty string for a file that cannot be opened, which the wait for a launched program
// below relies on.
std::string ReadAll(const fs::path& path) {
  std::ifstream in(path);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

void WriteAll(const fs::path& path, const std::string& text) {
  // The data and config folders do not exist at first, and an output stream does not create
  // missing folders.
  fs::create_directories(path.parent_path());
  std::ofstream(path) << text;
}

// An executable shell script.
void WriteScript(const fs::path& path, const std::string& body) {
  WriteAll(path, "#!/bin/sh\n" + body + "\n");
  fs::permissions(path, fs::perms::owner_all);
}

// Points both XDG base directories into the fixture's folder, so that the registration and the
// desktop tools started from here, which inherit the environment, work there and not in the user's
// own settings.
class AssociateWindowTest : public SmallDialogsTest {
 protected:
  AssociateWindowTest()
      : data_(dir_ / "data"), config_(dir_ / "config"), dataHome_("XDG_DATA_HOME", data_.string()),
        configHome_("XDG_CONFIG_HOME", config_.string()) {}

  // A dialog with those boxes ticked by the user.
  TfrmAssociate* Ticking(const std::vector<const char*>& boxes) {
    // The caller frees the window. It is shown before the boxes are clicked, as a user would find
    // it.
    auto* window = Create<TfrmAssociate>(Application);
    ShowForInput(*window);
    for (const char* box : boxes) ClickBox(On<TCheckBox>(*window, box));
    return window;
  }
  void Register(const std::vector<const char*>& boxes, const std::string& exe) {
    TfrmAssociate* window = Ticking(boxes);
    // Takes the program path directly instead of going through the OK button, so a test can
    // register paths other than that of the running program.
    window->RegisterTickedTypes(exe);
    window->Free();
  }
  // The default value of a key under HKEY_CLASSES_ROOT; none for a missing key.
  static std::optional<std::string> DefaultValue(const std::string& key) {
    TRegistry registry;
    registry.SetRootKey(HKEY_CLASSES_ROOT);
    // False means the key is not created when it is missing, so asking leaves no trace.
    if (!registry.OpenKey(key, false)) return std::nullopt;
    // Keeps three states apart: no key, a key without a default value, and a key whose default
    // value is empty.
    if (!registry.ValueExists("")) return "(no value)";
    return registry.ReadString("");
  }
  // What the program writes on its standard output.
  std::string OutputOf(const std::vector<std::string>& command) {
    const fs::path out = dir_ / "output.txt";
    // The shell takes the word after its script as $0, here the output file, and the rest as "$@".
    // The command's words therefore pass through unsplit, and its exit status becomes that of the
    // shell.
    std::vector<std::string> arguments = {"-c", "\"$@\" > \"$0\"", out.string()};
    arguments.insert(arguments.end(), command.begin(), command.end());
    EXPECT_EQ(RunProgram("/bin/sh", arguments), 0) << command[0];
    // Trailing line ends are stripped, as a shell does when it substitutes a command's output.
    std::string text = ReadAll(out);
    while (!text.empty() && text.back() == '\n') text.pop_back();
    return text;
  }

  // Must stay declared before the EnvironmentVariable members, whose initialisers read these
  // paths.
  const fs::path data_, config_;

 private:
  EnvironmentVariable dataHome_, configHome_;
};

TEST_F(AssociateWindowTest, TickingOnlyTheBinaryReportsWritesExactlyItsKeys) {
  // The OK button registers the running program, so its own path is expected in the keys.
  const std::string exe = ParamStr(0);
  // Plays the user while ShowAssociateFiles runs: checks that no box starts ticked, ticks one and
  // presses OK, then hands back the result which that click left in the window.
  const TDialogHookScope hook([](TObject& dialog) {
    auto& window = dynamic_cast<TfrmAssociate&>(dialog);
    EXPECT_EQ(window.Caption(), "Associate files");
    EXPECT_EQ(On<TCheckBox>(window, "cbFTX").Caption(), "*.FTX  Folian Textformat");
    EXPECT_EQ(On<TCheckBox>(window, "cbFDM").Caption(), "*.FDM  Folian Datamodule");
    for (const char* box : {"cbFTX", "cbFRP", "cbFDM"}) EXPECT_FALSE(On<TCheckBox>(window, box).Checked()) << box;
    ShowForInput(window);
    ClickBox(On<TCheckBox>(window, "cbFRP"));
    ClickOn(On<TControl>(window, "btnOk"));
    return window.ModalResult();
  });
  ShowAssociateFiles();

  EXPECT_EQ(DefaultValue("FolianFRPFile"), "Folian Report BIN");
  EXPECT_EQ(DefaultValue("FolianFRPFile\\DefaultIcon"), exe + ",2");
  // The key exists with an empty default value, which DefaultValue tells apart from a key without
  // one.
  EXPECT_EQ(DefaultValue("FolianFRPFile\\shell\\open"), "");
  EXPECT_EQ(DefaultValue("FolianFRPFile\\shell\\open\\command"), "\"" + exe + "\" %1");
  EXPECT_EQ(DefaultValue(".FRP"), "FolianFRPFile");
  for (const char* untouched : {"FolianFTXFile", "FolianDMFile", ".FTX", ".FDM"})
    EXPECT_EQ(DefaultValue(untouched), std::nullopt) << untouched;
  EXPECT_TRUE(boxes_.empty());

  // The desktop knows the type, its icon and the program that opens it.
  EXPECT_TRUE(fs::exists(data_ / "mime/packages/folian-frp.xml"));
  EXPECT_FALSE(fs::exists(data_ / "mime/packages/folian-ftx.xml"));
  EXPECT_TRUE(fs::exists(data_ / "icons/hicolor/32x32/mimetypes/application-x-folian-frp.png"));
  EXPECT_TRUE(fs::exists(data_ / "icons/hicolor/32x32/apps/folian.png"));
  const std::string desktop = ReadAll(data_ / "applications/folian.desktop");
  // The line end right after the semicolon matters: it proves that no second type follows in the
  // list.
  EXPECT_NE(desktop.find("MimeType=application/x-folian-frp;\n"), std::string::npos) << desktop;
  EXPECT_NE(desktop.find("Exec=\"" + exe + "\" %f\n"), std::string::npos) << desktop;
  // From here on the desktop's own tools are asked, which shows that the written files are
  // understood and not merely present.
  EXPECT_EQ(OutputOf({"xdg-mime", "query", "default", "application/x-folian-frp"}), "folian.desktop");
  WriteAll(dir_ / "Sales.FRP", "TPF0");
  EXPECT_EQ(OutputOf({"gio", "info", "-a", "standard::content-type", (dir_ / "Sales.FRP").string()})
                .find("standard::content-type: application/x-folian-frp") != std::string::npos,
            true);
}

TEST_F(AssociateWindowTest, AProgramPathWithABlankAndADollarStillOpensTheFile) {
  const fs::path opened = dir_ / "opened.txt";
  const fs::path program = dir_ / "my tools" / "fol$ian run";
  // The script writes each argument on a line of its own, so a file name split at its blank would
  // give two lines.
  WriteScript(program, "printf '%s\\n' \"$@\" > '" + opened.string() + "'");
  Register({"cbFRP"}, program.string());
  // The class key holds the path as it is, with quotes around it but no escape for the dollar
  // sign.
  EXPECT_EQ(DefaultValue("FolianFRPFile\\shell\\open\\command"), "\"" + program.string() + "\" %1");

  const fs::path report = dir_ / "Sales report.FRP";
  WriteAll(report, "TPF0");
  // The desktop's own launcher reads the Exec line and starts the program.
  OutputOf({"gio", "launch", (data_ / "applications/folian.desktop").string(), report.string()});
  // The launcher does not wait for the program.
  for (int i = 0; i < 500 && ReadAll(opened).empty(); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(10));
  // The wait above ends after at most 500 rounds of 10 ms, about 5 seconds. A program that never
  // started leaves the text empty and fails here.
  EXPECT_EQ(ReadAll(opened), report.string() + "\n");
}

TEST_F(AssociateWindowTest, RegistrationsAddUpAndOtherDefaultsStay) {
  // Starts from a list with entries of other programs, which both registrations have to carry over
  // unchanged.
  WriteAll(config_ / "mimeapps.list",
           "[Default Applications]\ntext/plain=edit.desktop\n\n[Added Associations]\nimage/png=view.desktop;\n");
  Register({"cbFRP"}, "/opt/folian");
  // A second dialog without cbFRP ticked: leaving a box empty must not remove a type registered
  // earlier.
  Register({"cbFTX", "cbFDM"}, "/opt/folian");
  // New defaults go to the end of their own section, before the blank line. FDM comes before FTX
  // although the boxes were ticked the other way round, so the order does not follow the clicks.
  EXPECT_EQ(ReadAll(config_ / "mimeapps.list"),
            "[Default Applications]\ntext/plain=edit.desktop\napplication/x-folian-frp=folian.desktop\n"
            "application/x-folian-fdm=folian.desktop\napplication/x-folian-ftx=folian.desktop\n\n"
            "[Added Associations]\nimage/png=view.desktop;\n");
  EXPECT_NE(ReadAll(data_ / "applications/folian.desktop")
                .find("MimeType=application/x-folian-frp;application/x-folian-fdm;application/x-folian-ftx;\n"),
            std::string::npos);
  EXPECT_EQ(DefaultValue(".FRP"), "FolianFRPFile");
  // The class of .FDM files is spelled FolianDMFile, without the F of the extension. Each type has
  // its own icon number: 1 here, 2 for FRP and 3 for FTX.
  EXPECT_EQ(DefaultValue("FolianDMFile\\DefaultIcon"), "/opt/folian,1");
  EXPECT_EQ(DefaultValue("FolianFTXFile\\DefaultIcon"), "/opt/folian,3");
  EXPECT_EQ(OutputOf({"xdg-mime", "query", "default", "application/x-folian-fdm"}), "folian.desktop");
}

TEST_F(AssociateWindowTest, AMissingOrFailingHelperRaisesAndTheKeysWrittenStay) {
  const fs::path tools = dir_ / "tools";
  fs::create_directories(tools);
  struct Case {
    const char* name;
    const char* helper;  // the update-mime-database script, none for a missing one
    const char* message;
  };
  for (const Case c : {Case{"missing", nullptr, "Cannot run update-mime-database: No such file or directory"},
                       Case{"failing", "exit 3", "update-mime-database failed with exit status 3"}}) {
    // Clears the way for each case; removing a script that is not there is no error.
    fs::remove(tools / "update-mime-database");
    if (c.helper != nullptr) WriteScript(tools / "update-mime-database", c.helper);
    // With only this folder on the search path, an installed update-mime-database cannot be found
    // in place of the script. The script still runs, as it names /bin/sh by its full path and exit
    // is built into the shell.
    const EnvironmentVariable path("PATH", tools.string());
    try {
      Register({"cbFTX"}, "/opt/folian");
      // Reached only when no exception came, which is the failure this test looks for.
      ADD_FAILURE() << c.name << " passed as success";
    } catch (const EOSError& e) {
      EXPECT_EQ(e.Message(), c.message) << c.name;
    }
    EXPECT_EQ(DefaultValue(".FTX"), "FolianFTXFile") << c.name;
    // The helper runs before the default programs are recorded, so its failure leaves that list
    // unwritten.
    EXPECT_FALSE(fs::exists(config_ / "mimeapps.list")) << c.name;
  }
}

TEST_F(AssociateWindowTest, APathWithControlCharactersIsRefusedBeforeTheDesktopFiles) {
  // A line break inside the path would cut the Exec line of the desktop file in two.
  EXPECT_THROW(Register({"cbFRP"}, "/opt/fol\nian"), EConvertError);
  EXPECT_FALSE(fs::exists(data_ / "applications/folian.desktop"));
  // Not even the folder for the type descriptions exists, so the path was refused before the first
  // desktop file was written.
  EXPECT_FALSE(fs::exists(data_ / "mime"));
}

TEST_F(AssociateWindowTest, RegisterFileTypeSkipsWhatItIsNotGiven) {
  // An empty extension or an empty program path makes the call do nothing, without an exception.
  TfrmAssociate::RegisterFileType("", "/opt/folian", "NoExtension", 1, "x");
  TfrmAssociate::RegisterFileType(".NOEXE", "", "NoProgram", 1, "x");
  EXPECT_EQ(DefaultValue("NoExtension"), std::nullopt);
  EXPECT_EQ(DefaultValue("NoProgram"), std::nullopt);
  // An icon number of -1 leaves out only the DefaultIcon key; the class and its extension are
  // still registered.
  TfrmAssociate::RegisterFileType(".NOICON", "/opt/folian", "NoIcon", -1, "No icon");
  EXPECT_EQ(DefaultValue("NoIcon"), "No icon");
  EXPECT_EQ(DefaultValue("NoIcon\\DefaultIcon"), std::nullopt);
  EXPECT_EQ(DefaultValue(".NOICON"), "NoIcon");
}

}  // namespace
}  // namespace folian::test
