#pragma once
// The field drop-down of the data panels: one entry per field of every
// dataset the control's design window can use ("Path.Field"), and back
// from the chosen entry to a dataset and a field name. A control whose
// owner is no design window keeps the list as it was and takes no choice.
#include <string>

class TComponent;
class TDataSet;
class TDropDown;

// The window's field list into `list`; with a dataset, its entry selected
// and written into the text (no entry selected when the list lacks it).
void ReadFieldList(TDropDown& list, const TComponent& control, TDataSet* dataSet, const std::string& field);

// When an entry is selected and the owner is a design window: the dataset
// its path names (null when none) and the field after the dataset's path;
// false otherwise, and nothing is to change.
bool ChosenField(const TDropDown& list, const TComponent& control, TDataSet*& dataSet, std::string& field);
