/*
 * Builds, on first use, an in-memory resource table with two dialog templates, two strings, two
 * PNG headers and an animation clip, and hands it to the resource chain. Store owns the byte
 * buffers; each Rz4Resource entry points into one of them, and the table points at the entry
 * array. The table has to be filled in after the last Add, because it captures the entry count and
 * data pointer at that moment.
 */
#include "tests/platform/ui/TestResources.h"

#include "platform/res/AnimationClip.h"
#include "platform/res/DialogTemplateFormat.h"
#include "platform/res/Module.h"
#include "platform/res/ResourceTable.h"
#include "tests/platform/ui/UiTestSupport.h"

#include <string>
#include <vector>

namespace uitest
{
namespace
{
// The first 24 bytes of a PNG file: signature and the header chunk with width and height. The
// window model reads no further.
std::vector<unsigned char> PngHeader(std::uint32_t width, std::uint32_t height)
{
    std::vector<unsigned char> png = {0x89, 'P', 'N', 'G', 0x0D, 0x0A, 0x1A, 0x0A,
                                      0,    0,   0,   13,  'I',  'H',  'D',  'R'};
    // Width, then height, each appended most significant byte first: 48 becomes 00 00 00 30. That
    // brings the 16 fixed bytes up to 24.
    for (std::uint32_t value : {width, height})
        for (int shift = 24; shift >= 0; shift -= 8)
            png.push_back(static_cast<unsigned char>(value >> shift));
    return png;
}

std::vector<unsigned char> Bytes(const std::string& text)
{
    return std::vector<unsigned char>(text.begin(), text.end());
}

struct Store
{
    std::vector<std::vector<unsigned char>> data;
    std::vector<Rz4Resource> entries;
    Rz4ResourceTable table{};

    // The entry takes its pointer and size from data.back(), so the buffer must stay where it is
    // for as long as the table is in use.
    void Add(const char* type, std::uint32_t id, std::vector<unsigned char> bytes)
    {
        data.push_back(std::move(bytes));
        entries.push_back(Rz4Resource{type, id, data.back().data(), data.back().size()});
    }
};

Store& BuildStore()
{
    // A function-local static initialised by a lambda, so every call to RegisterTestResources
    // passes the same table.
    static Store store = []
    {
        Store s;
        // Reserving 16 keeps the outer vector from reallocating while at most 16 resources are
        // added; seven are added here.
        s.data.reserve(16);
        s.Add("DIALOG", kPopupDialogId,
              SerializeDialogTemplate(
                  PopupTemplate({PushButton(IDOK, BS_DEFPUSHBUTTON), Label(50, L"From the resources")})));
        s.Add("DIALOG", kPageDialogId, SerializeDialogTemplate(PageTemplate({CheckBox(60)})));
        s.Add("STRING", kToolTipTextId, Bytes("Refresh the list"));
        s.Add("STRING", kPromptTextId, Bytes("Prompt from the resources"));
        s.Add("ICON", kIconId, PngHeader(16, 16));
        s.Add("BITMAP", kStripId, PngHeader(48, 16));
        s.Add("AVI", kClipId,
              SerializeAnimationClip(16, 16, 100, {PngHeader(16, 16), PngHeader(16, 16), PngHeader(16, 16)}));
        // Set only after every Add, since it copies entries.size() and entries.data(); any later
        // Add would leave the table out of date.
        s.table = Rz4ResourceTable{kRz4ResourceTableVersion, s.entries.size(), s.entries.data()};
        return s;
    }();
    return store;
}
} // namespace

void RegisterTestResources()
{
    RegisterOwnResourceTable(&BuildStore().table);
}
} // namespace uitest
