#pragma once
// Print and preview of a design window's report. The run belongs to the
// window that started it, whatever window is active while it goes on:
// every control of that window leaves design state for the run, bands with
// a print condition (their Hint, an expression) print only when it gives
// true, the run-time query parameters are asked first and forgotten after,
// and a report whose dataset has a master shows the data browser first.
//
// However the run ends (cancelled, finished, or by an exception, which
// goes on to the caller), the datasets are closed, the answers forgotten,
// every band's own BeforePrint handler is back and every control is in
// design state again. While it runs the window is RunBusy.
class TCustomFolDesignForm;

// True when a run was started; false when the window has no report, or the
// user cancelled the parameters or the data browser.
bool RunDesignReport(TCustomFolDesignForm& window, bool preview);
