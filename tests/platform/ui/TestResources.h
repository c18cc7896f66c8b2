#pragma once
// Resources that the window tests find in the resource chain: the test program registers a
// resource table of its own, as the tool's library does.
#include <cstdint>

namespace uitest
{
inline constexpr std::uint32_t kPopupDialogId = 7001; // a button 1 (OK) and a label 50
inline constexpr std::uint32_t kPageDialogId = 7002;  // a child page with a check box 60
inline constexpr std::uint32_t kToolTipTextId = 7100;
inline constexpr std::uint32_t kPromptTextId = 7101;
inline constexpr std::uint32_t kIconId = 7200;  // 16 x 16
inline constexpr std::uint32_t kStripId = 7201; // bitmap 48 x 16: three 16 x 16 images
inline constexpr std::uint32_t kClipId = 7202;  // three frames

// Registers the table once; later calls do nothing.
void RegisterTestResources();
} // namespace uitest
