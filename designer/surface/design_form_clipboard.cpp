// Copy and paste of report controls as component text. Pasted text is
// outside input: only registered report classes are made, a paste is all
// or nothing, and every pasted object finds its parent by its own class.
#include <algorithm>

#include "designer/base/design_form.h"
#include "designer/base/main_form_base.h"
#include "designer/base/palette_registry.h"
#include "designer/base/qr_name.h"
#include "designer/files/fol_reader.h"
#include "designer/surface/clipboard_text.h"
#include "designer/surface/owned_components.h"
#include "engine/model/band.h"
#include "engine/model/printable.h"
#include "engine/model/report.h"
#include "platform/classes/object_text.h"
#include "platform/classes/writer.h"
#include "platform/controls/clipboard.h"
#include "platform/controls/edits.h"
#include "shell/clipboard_info_window.h"

namespace {

// The text form of `control` written with `root` as the stream's root.
std::string ControlText(TComponent* root, TControl* control) {
  TMemoryStream binary;
  TWriter writer(binary);
  // The root must be set before the component is written, as the writer resolves names against it.
  writer.SetRoot(root);
  writer.WriteSignature();
  writer.WriteComponent(control);
  writer.WriteListEnd();
  // The conversion reads from the current position, so the stream has to be rewound first.
  binary.SetPosition(0);
  TMemoryStream text;
  ObjectBinaryToText(binary, text);
  return text.ToString();
}

// The class of a pasted object's binary stream ("TPF0", prefix, class).
TClass StreamClass(TMemoryStream& stream) {
  // Reads just the header, in the order the stream stores it: signature, prefix, class name. The
  // reader fills a buffer of 256 bytes and may have read past the header, so the position is put
  // back to 0 for the next user. A class the palette does not know gives null.
  TReader reader(stream, 256);
  reader.ReadSignature();
  TFilerFlags flags;
  int childPos = 0;
  reader.ReadPrefix(flags, childPos);
  const std::string className = reader.ReadStr();
  stream.SetPosition(0);
  return PaletteRegistry().GetPaletteClass(className);
}

// Classes a paste may make: registered report classes, but no band-name
// tag, report or form.
bool MayPaste(TClass cls) {
  // The null test comes first because an unregistered class name arrives here as null.
  return cls != nullptr && !cls->InheritsFrom(TQRName::StaticClass()) && !cls->InheritsFrom(TQRReport::StaticClass()) &&
         !cls->InheritsFrom(TForm::StaticClass());
}

bool IsReportOrForm(TClass cls) {
  return cls != nullptr && (cls->InheritsFrom(TQRReport::StaticClass()) || cls->InheritsFrom(TForm::StaticClass()));
}

}  // namespace

void TCustomFolDesignForm::CopyToClipboard() {
  if (FolMainForm == nullptr) return;
  TMemo* memo = FolMainForm->ClipMemo();
  if (frmtest != nullptr) {
    memo->SetParent(frmtest);
    memo->SetAlign(alClient);
  }
  // The memo is emptied even when nothing is selected; the clipboard itself keeps its content in
  // that case.
  memo->SetText("");
  if (selection_.Count() > 0 && selection_.Items(0)->Control() != nullptr) {
    // The first selected control decides the parent, and controls with another parent are left
    // out. With the first control in one band, selected controls of a second band are not copied.
    const TWinControl* parent = selection_.Items(0)->Control()->Parent();
    std::string text;
    for (Integer i = 0; i < selection_.Count(); ++i) {
      TControl* control = selection_.Items(i)->Control();
      if (control != nullptr && control->Parent() == parent) text += ControlText(this, control);
    }
    memo->SetText(text);
    // The clipboard receives the text as the memo returns it, the same way a paste takes it in.
    Clipboard()->SetAsText(memo->Text());
  }
  FolMainForm->UpdateEditCommands();
}

// Chooses the parent by class: bands go to the report, components that are not printable go to the
// window, and printables follow the selection. The class must not be null.
TWinControl* TCustomFolDesignForm::PasteParent(TClass cls) {
  if (cls->InheritsFrom(TQRCustomBand::StaticClass())) return report_;
  if (!cls->InheritsFrom(TQRPrintable::StaticClass())) return this;
  TControl* first = selection_.Count() > 0 ? selection_.Items(0)->Control() : nullptr;
  if (first == nullptr) return report_;
  // A selected panel takes the pasted control inside it; with any other control selected the
  // pasted one becomes its sibling. With nothing selected it lands on the report.
  if (auto* panel = ObjectAs<TQRBasePanel>(first)) return panel;
  return first->Parent();
}

void TCustomFolDesignForm::PasteFromClipboard() {
  const std::string text = ClipboardTextThroughMemo();
  const std::size_t lineEnd = text.find_first_of("\r\n");
  // Without a line break lineEnd is npos, and substr then takes the whole text as the first line.
  const TObjectLine firstLine = ParseObjectLine(text.substr(0, lineEnd));
  if (text.empty() || !firstLine.isObject) return;
  const TClass firstClass = PaletteRegistry().GetPaletteClass(firstLine.className);
  // A whole report or form leaves at once, without the refresh at the end of the method.
  if (IsReportOrForm(firstClass)) return;
  const std::vector<std::string> classes = ObjectClassesOf(text);
  // Checks nested objects too, so one refused class deep inside a band stops the entire paste
  // before anything is created.
  const bool allowed = std::all_of(classes.begin(), classes.end(),
                                   [](const std::string& name) { return MayPaste(PaletteRegistry().GetPaletteClass(name)); });
  if (allowed) PasteObjects(ObjectTextsToBinary(WithoutDataSetActive(text)));
  // These steps also run after a refused paste. EnsureDataSources gives pasted datasets that
  // nothing points at a data source.
  PrepareDesignControls();
  UpdateGrabHandles();
  EnsureDataSources();
}

void TCustomFolDesignForm::PasteObjects(const std::vector<std::unique_ptr<TMemoryStream>>& objects) {
  std::vector<TWinControl*> parents;
  // All parents are settled before the selection is cleared, because PasteParent reads it. This
  // also keeps an object pasted early from becoming the parent of a later one.
  for (const auto& object : objects) parents.push_back(PasteParent(StreamClass(*object)));
  selection_.Clear();
  std::vector<TComponent*> pasted;
  bool cancelled = false;
  try {
    for (std::size_t i = 0; i < objects.size(); ++i) {
      TMemoryStream stream;
      // A count of 0 copies the whole source stream from its start.
      stream.CopyFrom(*objects[i], 0);
      const Byte endOfList = 0;
      // ReadComponents reads until an end-of-list mark, which the single object's stream lacks, so
      // a zero byte is added.
      stream.WriteBuffer(&endOfList, 1);
      stream.SetPosition(0);
      TFolReader reader(stream, 256);
      reader.OnError = [&cancelled](TReader& r, const std::string& message, bool& handled) {
        // The shared handler decides whether the error is passed over. If not, the flag remembers
        // it, so the catch block can tell a cancelled paste from other failures.
        TFolReader::HandleError(r, message, handled);
        cancelled = !handled;
      };
      reader.ReadComponents(this, parents[i], [&](TComponent* component) {
        // Recorded as soon as it is read, so that a failure in a later object can still undo this
        // one.
        pasted.push_back(component);
        if (auto* control = ObjectAs<TControl>(component)) {
          SetControlDesigning(control);
          selection_.Add(control);
        }
      });
    }
  } catch (...) {
    // The selection holds pasted controls and must let go of them before they are freed. A
    // cancelled paste then ends quietly, and any other exception goes on to the caller.
    selection_.Clear();
    FreeOwnedComponents(*this, pasted);
    if (cancelled) return;
    throw;
  }
  if (!pasted.empty()) SetModified();
}
