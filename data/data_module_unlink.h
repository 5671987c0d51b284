#pragma once
// Taking a datamodule link out of a report.
class TFolDataModuleLink;

// Frees the link. When its report window then links the datamodule no
// more, every reference from the window's components to the datamodule's
// (a report's or text's dataset, a data source's dataset, a master
// source, a lookup dataset) is cleared, as if those had gone: nothing
// points into a datamodule the report does not load.
void UnlinkDataModule(TFolDataModuleLink* link);
