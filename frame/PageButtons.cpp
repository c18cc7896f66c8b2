/*
 * Each wizard page has one constant row saying how every frame button is shown and enabled when
 * the page is entered. FindPageButtons searches the rows by page id and returns a pointer into
 * this static table, or null.
 */
#include "frame/PageButtons.h"

#include "frame/ResourceIds.h"

#include <algorithm>
#include <iterator>

namespace
{

// A ButtonState is {shown, enabled}. kHidden also leaves the button disabled, so the finish page's
// hidden Cancel greys the system menu's Close as well.
constexpr ButtonState kHidden{false, false};
constexpr ButtonState kShownDisabled{true, false};
constexpr ButtonState kShownEnabled{true, true};

// Next starts disabled on the preparation and mode check pages: their check boxes enable it.
constexpr PageButtons kPageButtons[] = {
    {IDD_PRESETUP_DLG, kHidden, kShownDisabled, kShownEnabled, kHidden, kHidden},
    {IDD_CONNECT_DLG, kShownEnabled, kShownEnabled, kShownEnabled, kHidden, kHidden},
    {IDD_MODECHK_DLG, kHidden, kShownDisabled, kShownEnabled, kHidden, kHidden},
    {IDD_VERUP_DLG, kHidden, kShownEnabled, kShownEnabled, kHidden, kHidden},
    {IDD_FINISH_DLG, kHidden, kHidden, kHidden, kShownEnabled, kShownEnabled},
};

} // namespace

const PageButtons* FindPageButtons(int page)
{
    // This is a linear search, and each page id appears once, so the first match is the only one.
    const auto row = std::find_if(std::begin(kPageButtons), std::end(kPageButtons),
                                  [page](const PageButtons& r) { return r.page == page; });
    // The pointer stays valid for the whole run. Callers must check for null, as
    // FindPageButtons(8500), the frame's own id, gives.
    return row == std::end(kPageButtons) ? nullptr : row;
}
