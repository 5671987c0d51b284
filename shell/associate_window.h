#pragma once
// TfrmAssociate: the file-association dialog. OK registers each ticked
// document type (cbFDM, cbFTX, cbFRP, in that order) for the running
// program: its class key and extension key under HKEY_CLASSES_ROOT of the
// settings store, then, since that alone opens nothing on this system, the
// type with the desktop (desktop_registration.h). Unticked types are not
// touched. A key, file or helper that fails raises; what was written
// before stays.
//
// Controls by name: cbFTX, cbFRP, cbFDM with the pictures imFTX, imFRP,
// imFDM to their left, btnOk, btnCancel, btnHelp.
#include <string>

#include "platform/controls/form.h"

class TfrmAssociate : public TForm {
  FOLIAN_CLASS(TfrmAssociate, TForm)

 public:
  explicit TfrmAssociate(TComponent* owner) : TForm(owner) {}

  // Registers the ticked types for the program `exe`.
  void RegisterTickedTypes(const std::string& exe);

  // Under HKEY_CLASSES_ROOT: TypeName := Description, TypeName\DefaultIcon
  // := Exe,IconIndex (none when IconIndex is below 0), TypeName\shell\open
  // := "", TypeName\shell\open\command := "Exe" %1, Ext := TypeName; each
  // the key's default value, overwriting what is there. Nothing when Ext
  // or Exe is empty. Raises ERegistryException when a key cannot be
  // written.
  static void RegisterFileType(const std::string& ext, const std::string& exe, const std::string& typeName,
                               Integer iconIndex, const std::string& description);

 protected:
  void InitComponents() override;

 private:
  void Language1Init();
};

// The Associate files command: makes the dialog, shows it modally, frees it.
void ShowAssociateFiles();
