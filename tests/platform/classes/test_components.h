/*
 * Declares a widget, its root variant, a nested persistent and a collection item whose properties
 * can be written to a component stream and read back. DefineClass lists the properties with their
 * fields, setters and defaults, and DefineProperties adds entries that lambdas read and write. The
 * component's owner controls lifetime, while the separate parent pointer tells GetChildren where a
 * widget belongs in the stream. SetPeer and Loaded append to the shared TestLog, so a test must
 * clear it before checking the order of a load. RegisterTestClasses has to run before a reader can
 * create these classes by name.
 */
#pragma once
// A small family of streamable test components covering every property
// kind; shared by the classes tests and the component-stream fuzz targets.
#include <memory>
#include <string>
#include <vector>

#include "platform/classes/class_registry.h"
#include "platform/classes/collection.h"
#include "platform/classes/component.h"
#include "platform/classes/reader.h"
#include "platform/classes/writer.h"
#include "platform/rtl/string_list.h"

FOLIAN_ENUM(TTestShape, tsCircle, tsSquare, tsTriangle);
FOLIAN_ENUM(TTestOption, toBold, toItalic, toUnderline, toStrike);
using TTestOptions = TSet<TTestOption>;

// What happened, in order, across the test components ("Loaded Label1",
// "SetPeer Label1"...).
inline std::vector<std::string>& TestLog() {
  static std::vector<std::string> log;
  return log;
}

// A nested persistent, like a frame: an identifier-mapped colour, indexed
// switches, a default, and a legacy property read and dropped.
class TTestFrame : public TPersistent {
  FOLIAN_CLASS(TTestFrame, TPersistent)

 public:
  static void DefineClass(TPropertyBuilder<TTestFrame>& p) {
    p.Property("Color", &TTestFrame::Color).Idents("TTestColor");
    // One getter and setter pair serves both switches; the index 0 or 1 is passed along and picks
    // the element of sides.
    p.Indexed("DrawTop", 0, &TTestFrame::GetSide, &TTestFrame::SetSide).Default(false);
    p.Indexed("DrawBottom", 1, &TTestFrame::GetSide, &TTestFrame::SetSide).Default(false);
    // A default has to match the member's initial value: a property at its default is not written,
    // so the reader leaves what the constructor set.
    p.Property("Width", &TTestFrame::Width).Default(1);
  }
  void DefineProperties(TFiler& filer) override {
    // There is no write function, so Mode is never written. Reading must still take exactly one
    // value from the stream, or the next property would start in the wrong place.
    filer.DefineProperty("Mode", [](TReader& reader) { reader.ReadIdent(); }, nullptr, false);
  }
  bool GetSide(int index) const { return sides[index]; }
  void SetSide(int index, bool on) { sides[index] = on; }

  Integer Color = 0;
  int Width = 1;
  bool sides[2] = {false, false};
};

class TTestItem : public TCollectionItem {
  FOLIAN_CLASS(TTestItem, TCollectionItem)

 public:
  using TCollectionItem::TCollectionItem;
  static void DefineClass(TPropertyBuilder<TTestItem>& p) {
    p.Property("Caption", &TTestItem::Caption);
    p.Property("Width", &TTestItem::Width).Default(0);
  }
  std::string Caption;
  int Width = 0;
};

// A control-like component: it sits on a parent widget (children are owned
// by the root, as on a form) and is written as a child of that parent.
class TTestWidget : public TComponent {
  FOLIAN_CLASS(TTestWidget, TComponent)

 public:
  explicit TTestWidget(TComponent* owner)
      : TComponent(owner),
        frame_(std::make_unique<TTestFrame>()),
        lines_(std::make_unique<TStringList>()),
        items_(std::make_unique<TCollection>(this, TTestItem::StaticClass(), TCollection::FactoryOf<TTestItem>())) {}

  static void DefineClass(TPropertyBuilder<TTestWidget>& p) {
    p.Property("Count", &TTestWidget::Count).Default(0);
    p.Property("Big", &TTestWidget::Big);
    p.Property("Ratio", &TTestWidget::Ratio);
    p.Property("Scale", &TTestWidget::Scale);
    p.Property("Caption", &TTestWidget::Caption);
    p.Property("Visible", &TTestWidget::Visible).Default(true);
    p.Property("Shape", &TTestWidget::Shape).Default(tsCircle);
    p.Property("Options", &TTestWidget::Options).Default(TTestOptions{});
    p.Property("Frame", &TTestWidget::frame_);
    p.Property("Lines", &TTestWidget::lines_);
    p.Property("Peer", &TTestWidget::peer_, &TTestWidget::SetPeer);
    p.Property("Items", &TTestWidget::items_);
    p.Property("Data", &TTestWidget::Data);
    p.Property("Strict", &TTestWidget::strict_, &TTestWidget::SetStrict).Default(0);
    p.Property("OnClick", &TTestWidget::OnClick);
  }

  // "Values": the two sizes, always written, as a list of extended values.
  void DefineProperties(TFiler& filer) override {
    // Reader and writer have to keep the same order, Height and then Width, because the list holds
    // no names.
    filer.DefineProperty(
        "Values",
        [this](TReader& reader) {
          readWhileReading = ComponentState().Contains(csReading) && ComponentState().Contains(csLoading);
          reader.ReadListBegin();
          Height = reader.ReadFloat();
          Width = reader.ReadFloat();
          reader.ReadListEnd();
        },
        [this](TWriter& writer) {
          writer.WriteListBegin();
          writer.WriteFloat(Height);
          writer.WriteFloat(Width);
          writer.WriteListEnd();
        },
        true);
  }

  TTestWidget* Peer() const { return peer_; }
  // Leaves the old peer's notifications before overwriting the pointer and joins the new one's, so
  // Notification can clear peer_ when that widget is destroyed. A null peer just detaches.
  void SetPeer(TTestWidget* peer) {
    TestLog().push_back("SetPeer " + Name() + (ComponentState().Contains(csLoading) ? " loading" : ""));
    if (peer_ != nullptr) peer_->RemoveFreeNotification(this);
    peer_ = peer;
    if (peer_ != nullptr) peer_->FreeNotification(this);
  }
  int Strict() const { return strict_; }
  // Refuses negative values, as a setter with a range check does.
  void SetStrict(int value) {
    // Throws before the assignment, so strict_ keeps its old value; the reader reports the message
    // with the property's path.
    if (value < 0) throw EConvertError("Strict must not be negative");
    strict_ = value;
  }
  TTestFrame& Frame() { return *frame_; }
  TStringList& Lines() { return *lines_; }
  TCollection& Items() { return *items_; }
  TTestWidget* ParentWidget() const { return parent_; }
  void SetParentWidget(TTestWidget* parent) { parent_ = parent; }

  void Loaded() override {
    TComponent::Loaded();
    TestLog().push_back("Loaded " + Name() + (peer_ != nullptr ? " peer=" + peer_->Name() : ""));
  }
  void Notification(TComponent* component, TOperation operation) override {
    TComponent::Notification(component, operation);
    if (operation == opRemove && component == peer_) peer_ = nullptr;
    if (operation == opRemove && component == parent_) parent_ = nullptr;
  }
  bool HasParent() const override { return parent_ != nullptr; }
  TComponent* GetParentComponent() const override { return parent_; }
  // A null or non-widget parent ends as null, and the component then counts as having no parent.
  void SetParentComponent(TComponent* parent) override { parent_ = dynamic_cast<TTestWidget*>(parent); }
  void GetChildren(const TGetChildProc& proc, TComponent* root) override {
    // Widgets are owned by the root, so the search runs over the root's components and not those
    // of this widget. The first test takes widgets whose parent is this one; the second lets the
    // root itself add components without a parent. With MakeForm, the form yields Panel1 and
    // Panel1 yields Label1.
    TComponent* holder = root != nullptr ? root : this;
    for (int i = 0; i < holder->ComponentCount(); ++i) {
      TComponent* c = holder->Components(i);
      auto* widget = dynamic_cast<TTestWidget*>(c);
      if ((widget != nullptr && widget->parent_ == this) || (this == holder && !c->HasParent())) proc(c);
    }
  }

  int Count = 0;
  Int64 Big = 0;
  long double Ratio = 0;
  double Scale = 0;
  std::string Caption;
  bool Visible = true;
  TTestShape Shape = tsCircle;
  TTestOptions Options;
  std::vector<Byte> Data;
  long double Height = 40;
  long double Width = 20;
  bool readWhileReading = false;  // "Values" was read in csLoading and csReading
  TNotifyEvent OnClick;

 private:
  std::unique_ptr<TTestFrame> frame_;
  std::unique_ptr<TStringList> lines_;
  std::unique_ptr<TCollection> items_;
  TTestWidget* peer_ = nullptr;
  TTestWidget* parent_ = nullptr;
  int strict_ = 0;
};

// A root that offers one event handler to its streams.
class TTestRoot : public TTestWidget {
  FOLIAN_CLASS(TTestRoot, TTestWidget)

 public:
  explicit TTestRoot(TComponent* owner) : TTestWidget(owner) {
    // Readers look up an event's name on the root, so OnClick = WidgetClick in a stream ends up
    // counting clicks on this instance.
    RegisterEventHandler<void(TObject*)>("WidgetClick", [this](TObject*) { ++clicks; });
  }
  int clicks = 0;
};

inline void RegisterTestClasses() {
  RegisterClasses<TTestWidget, TTestRoot>();
  // Lets 0xFF be written as clRed and clRed be read back as 0xFF.
  RegisterIntegerIdents("TTestColor", {{0, "clBlack"}, {0xFF, "clRed"}});
}
