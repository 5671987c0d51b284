#pragma once
// The bands that the band panels add and remove, and the lists of the
// report's bands and levels that they offer. Every band made here is in
// design state with its children.
#include <functional>
#include <string>

class TComponent;
class TDropDown;
class TQRCustomBand;
class TQRSubDetail;

// Has child: on makes a child band named ChildBand<n> right after the
// band; off frees the band's child band, whose own child band then
// continues the band. Nothing when the band already is so.
void SwitchChildBand(TQRCustomBand& band, bool on);

// A sub-detail's header or footer band on or off. A new band is named after
// the sub-detail without its first character, followed by "Header" and the
// first free number (for the footer too), sits on the sub-detail's parent
// and becomes the group header (footer); off unlinks and frees it.
enum class TSubDetailBand { Header, Footer };
void SwitchSubDetailBand(TQRSubDetail& subDetail, TSubDetailBand which, bool on);

// Clears the list, adds `first` unless it is empty, then the name of every
// component of `owner` (none without owner) that `offered` accepts, in
// component order.
void FillComponentNames(TDropDown& list, const std::string& first, const TComponent* owner,
                        const std::function<bool(const TComponent&)>& offered);
// The list's text := `name`, its selection the entry of that text (-1 when
// none).
void ShowListName(TDropDown& list, const std::string& name);
