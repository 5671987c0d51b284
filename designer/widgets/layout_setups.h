#pragma once
// Setups that many layout tables give their rows (LayoutClass<T, Setup>).
// Defined out of line: a row's setup must be a function whose address is a
// constant.
class TButton;
class TComboBox;
class TListBox;

// A drop-down list (no typing); the sorted one keeps its items sorted.
void DropDownList(TComboBox& box);
void SortedDropDownList(TComboBox& box);
void SortedListBox(TListBox& list);
void MultiSelectList(TListBox& list);
// Closes its modal window with mrOk.
void OkButton(TButton& button);
void DisabledButton(TButton& button);
