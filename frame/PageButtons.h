#pragma once
// Which frame buttons each page shows and enables when it is entered. The system menu's Close
// follows the Cancel entry.

struct ButtonState
{
    bool shown;
    bool enabled;
};

struct PageButtons
{
    int page;
    ButtonState back;
    ButtonState next;
    ButtonState cancel;
    ButtonState top;
    ButtonState ok;
};

// The row of `page`, or null for an id that is not a page.
const PageButtons* FindPageButtons(int page);
