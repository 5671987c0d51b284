// The palette class registry: the classes the designer starts with, their
// pages, hints and glyphs, the palette order that the shell's settings
// replay, and the edit panels attached by name.
#include "designer/base/palette_registry.h"

#include <string>
#include <vector>

#include "designer/base/palette_registration.h"
#include "designer/widgets/fol_panel.h"
#include "engine/printables/label.h"
#include "platform/classes/class_registry.h"
#include "platform/controls/form.h"
#include "tests/designer/designer_base_fixture.h"

namespace folian::test {
namespace {

class PaletteRegistryTest : public DesignerBaseTest {
 protected:
  void SetUp() override {
    DesignerBaseTest::SetUp();
    RegisterDesignerPaletteClasses(registry_);
  }

  std::vector<std::string> Page(Integer page) const {
    std::vector<std::string> names;
    for (Integer i = 0; i < registry_.GetPaletteClassCount(page); ++i)
      names.push_back(registry_.GetPaletteClassName(page, i));
    return names;
  }
  std::vector<std::string> PageNames() const {
    std::vector<std::string> names;
    for (Integer i = 0; i < registry_.PalettePageCount(); ++i) names.push_back(registry_.GetPalettePageName(i));
    return names;
  }

  TFolPaletteRegistry registry_;
};

// A class that no start-up registration knows.
class TPaletteProbe : public TComponent {
  FOLIAN_CLASS(TPaletteProbe, TComponent)

 public:
  explicit TPaletteProbe(TComponent* owner) : TComponent(owner) {}
};

TEST_F(PaletteRegistryTest, TheStartClassesSitOnThreePagesInRegistrationOrder) {
  EXPECT_EQ(PageNames(), (std::vector<std::string>{"Bands", "Controls", "Extra"}));
  EXPECT_EQ(Page(0), (std::vector<std::string>{"TQRSubDetail", "TQRBand", "TQRChildBand", "TQRGroup"}));
  EXPECT_EQ(Page(1), (std::vector<std::string>{"TQRLabel", "TQRDBText", "TQRExpr", "TQRSysData", "TQRMemo",
                                               "TQRRichText", "TQRDBRichText", "TQRShape", "TQRImage", "TQRDBImage"}));
  EXPECT_EQ(Page(2), (std::vector<std::string>{"TQrHeader", "TQrLine", "TQrFooter", "TFolQrDbText"}));

  // The report, the band-name tag and the data classes are known, on no page.
  std::vector<std::string> all;
  for (const auto& info : registry_.PaletteClassList()) all.push_back(info->ClassRef->Name());
  EXPECT_EQ(all.size(), 23u);
  EXPECT_EQ(std::vector<std::string>(all.end() - 5, all.end()),
            (std::vector<std::string>{"TQRReport", "TQRName", "TTable", "TQuery", "TDataSource"}));
  EXPECT_NE(registry_.GetPaletteClass("tdatasource"), nullptr);
  EXPECT_EQ(registry_.GetPaletteClass("TButton"), nullptr);
}

TEST_F(PaletteRegistryTest, HintsComeFromTheStringTableAndUnknownClassesLoseTheirT) {
  struct Case {
    const char* className;
    bool known;
    const char* hint;
  };
  const Case cases[] = {
      {"TQRLabel", true, "Text label"},  {"TQRDBRichText", true, "DB RTF Richtext"},
      {"TFolQrDbText", true, "Db Text"}, {"TQrFooter", true, "Table Footer"},
      {"TQRReport", true, "TQRReport"},  {"TButton", false, "Button"},
  };
  for (const Case& c : cases) {
    bool known = !c.known;
    std::string hint;
    registry_.GetPaletteClassHint(c.className, known, hint);
    EXPECT_EQ(known, c.known) << c.className;
    EXPECT_EQ(hint, c.hint) << c.className;
  }
}

TEST_F(PaletteRegistryTest, AClassRegisteredTwiceIsRefusedWhileItsStreamingRegistrationStays) {
  try {
    registry_.RegisterPaletteClass<TQRLabel>("Extra");
    FAIL() << "no exception";
  } catch (const Exception& e) {
    EXPECT_STREQ(e.what(), "Duplicate classTQRLabel");
  }
  EXPECT_EQ(Page(2).size(), 4u);

  // The class library's registration of a class already registered is
  // skipped, and the program's start-up registers nothing twice.
  const std::size_t registered = RegisteredClasses().size();
  TFolPaletteRegistry second;
  RegisterDesignerPaletteClasses(second);
  EXPECT_EQ(RegisteredClasses().size(), registered);
  EXPECT_EQ(GetClass("TQRLabel"), TQRLabel::StaticClass());

  registry_.RegisterPaletteClass<TPaletteProbe>("");
  EXPECT_EQ(GetClass("TPaletteProbe"), TPaletteProbe::StaticClass());
  EXPECT_EQ(PageNames().size(), 3u);
}

TEST_F(PaletteRegistryTest, MovingAClassPutsItFirstOnItsNewPage) {
  registry_.MovePaletteClass("Extra", "tqrlabel");
  EXPECT_EQ(Page(1).front(), "TQRDBText");
  EXPECT_EQ(Page(1).size(), 9u);
  EXPECT_EQ(Page(2), (std::vector<std::string>{"TQRLabel", "TQrHeader", "TQrLine", "TQrFooter", "TFolQrDbText"}));

  // A page nobody has is made as the first page.
  registry_.MovePaletteClass("Mine", "TQRShape");
  EXPECT_EQ(PageNames(), (std::vector<std::string>{"Mine", "Bands", "Controls", "Extra"}));
  EXPECT_EQ(Page(0), (std::vector<std::string>{"TQRShape"}));

  // Replaying a stored layout: the last one moved ends first.
  registry_.MovePaletteClass("Mine", "TQRMemo");
  EXPECT_EQ(Page(0), (std::vector<std::string>{"TQRMemo", "TQRShape"}));

  // Classes on no page and unknown classes stay where they are.
  registry_.MovePaletteClass("Bands", "TTable");
  registry_.MovePaletteClass("Bands", "TNothing");
  EXPECT_EQ(Page(1).size(), 4u);
  EXPECT_EQ(PageNames().size(), 4u);
}

TEST_F(PaletteRegistryTest, PagesAndPlacesOutOfRangeGiveTheMarks) {
  const Integer count = registry_.PalettePageCount();
  for (Integer page : {count, Integer{-1}}) {
    EXPECT_EQ(registry_.GetPalettePageName(page), "?????") << page;
    EXPECT_EQ(registry_.GetPaletteClassCount(page), -1) << page;
    EXPECT_EQ(registry_.GetPaletteInfo(page, 0), nullptr) << page;
  }
  for (Integer index : {Integer{4}, Integer{-1}}) {
    EXPECT_EQ(registry_.GetPaletteClassName(0, index), "?????") << index;
    EXPECT_EQ(registry_.GetPaletteInfo(0, index), nullptr) << index;
  }
  EXPECT_EQ(registry_.GetPaletteInfo(0, 1), registry_.FindPaletteInfo("TQRBand"));
}

TEST_F(PaletteRegistryTest, ClassesWithoutAGlyphOfTheirOwnGetTheFallbackSilently) {
  TBitmap fallback, label;
  fallback.LoadFromResourceName("TFOLIAN");
  label.LoadFromResourceName("TQRLABEL");
  auto samePixels = [](TBitmap& a, TBitmap& b) {
    if (a.Width() != b.Width() || a.Height() != b.Height()) return false;
    for (Integer y = 0; y < a.Height(); ++y)
      for (Integer x = 0; x < a.Width(); ++x)
        if (a.Canvas()->Pixel(x, y) != b.Canvas()->Pixel(x, y)) return false;
    return true;
  };
  for (const char* name : {"TQRName", "TDataSource"})
    EXPECT_TRUE(samePixels(registry_.FindPaletteInfo(name)->Glyph, fallback)) << name;
  EXPECT_TRUE(samePixels(registry_.FindPaletteInfo("TQRLabel")->Glyph, label));
  EXPECT_FALSE(samePixels(label, fallback));
  EXPECT_TRUE(boxes_.empty());
}

TEST_F(PaletteRegistryTest, PanelsNamedEdAfterAClassEditThatClass) {
  TObjectPtr<TForm> editors = CreateUnique<TForm>(nullptr);
  auto addPanel = [&](TWinControl* parent, const char* name) {
    auto* panel = Create<TFolPanel>(editors.get());
    panel->SetName(name);
    panel->SetParent(parent);
    return panel;
  };
  TFolPanel* label = addPanel(editors.get(), "EDQRLabel");
  TFolPanel* shape = addPanel(editors.get(), "edQRShape");
  addPanel(editors.get(), "edNoSuchClass");
  addPanel(editors.get(), "QRMemo");
  TFolPanel* nested = addPanel(label, "edQRMemo");  // not a direct child
  ASSERT_NE(nested, nullptr);

  registry_.AssignClassEditPanels(*editors);
  EXPECT_EQ(registry_.GetClassEditPanel("TQRLabel"), label);
  EXPECT_EQ(registry_.GetClassEditPanel("TQRShape"), shape);
  EXPECT_EQ(registry_.GetClassEditPanel("TQRMemo"), nullptr);
  EXPECT_EQ(registry_.GetClassEditPanel("TNoSuchClass"), nullptr);

  // The editor window shares one panel between two classes.
  registry_.SetClassEditPanel("TFolQrDbText", registry_.GetClassEditPanel("TQRLabel"));
  EXPECT_EQ(registry_.GetClassEditPanel("TFolQrDbText"), label);

  // A panel that goes is no longer handed out.
  shape->Free();
  EXPECT_EQ(registry_.GetClassEditPanel("TQRShape"), nullptr);
}

}  // namespace
}  // namespace folian::test
