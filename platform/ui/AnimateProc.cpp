/*
 * Handles the animation control's messages by keeping its clip and play range in the window's
 * AnimationState and telling the backend of each change; no frame is advanced here. Open loads and
 * parses a clip, while Play and Stop only set fields, so Play needs a successful Open before it.
 */
#include "platform/res/AnimationClip.h"
#include "platform/res/Module.h"
#include "platform/ui/ClassProcs.h"
#include "platform/ui/WindowTree.h"

#include <algorithm>

namespace
{
// The "to" frame of ACM_PLAY that means the clip's last frame.
constexpr WORD kLastFrame = 0xFFFF;

LRESULT Open(HWND control, LPARAM clipName)
{
    AnimationState& animation = control->animation;
    // Reset first, so a failed open leaves no clip and a frameCount of 0, which makes Play refuse.
    animation = AnimationState{};
    // Only integer resource ids are taken; a name passed as a string pointer opens nothing.
    if (clipName != 0 && IS_INTRESOURCE(reinterpret_cast<LPCWSTR>(clipName)))
    {
        const auto id = static_cast<std::uint32_t>(clipName);
        const auto data = FindChainResource(id, "AVI");
        if (const auto clip = ParseAnimationClip(data))
        {
            animation.clipId = id;
            animation.clip = data;
            animation.frameCount = static_cast<int>(clip->frames.size());
        }
    }
    NotifyWindowChanged(control, WindowChange::Animation);
    // Closing (clipName 0) counts as success; an id whose clip is missing or does not parse fails.
    return clipName == 0 || animation.frameCount > 0 ? TRUE : FALSE;
}

LRESULT Play(HWND control, WPARAM repeat, LPARAM frames)
{
    AnimationState& animation = control->animation;
    if (animation.frameCount == 0)
        return FALSE;
    const int last = animation.frameCount - 1;
    const WORD from = LOWORD(static_cast<std::uintptr_t>(frames));
    const WORD to = HIWORD(static_cast<std::uintptr_t>(frames));
    // Both ends are clamped to the last frame: with 10 frames, Play from 2 to 50 gives 2 to 9, and
    // a "to" of 0xFFFF also gives 9.
    animation.fromFrame = std::min<int>(from, last);
    animation.toFrame = to == kLastFrame ? last : std::min<int>(to, last);
    animation.repeat = static_cast<int>(static_cast<UINT>(repeat));
    // A repeat of 0 stores the range without starting playback.
    animation.playing = animation.repeat != 0;
    NotifyWindowChanged(control, WindowChange::Animation);
    return TRUE;
}
} // namespace

LRESULT AnimateProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message)
    {
    case ACM_OPEN:
        return Open(window, lParam);
    case ACM_PLAY:
        return Play(window, wParam, lParam);
    case ACM_STOP:
        if (window->animation.playing)
        {
            window->animation.playing = false;
            NotifyWindowChanged(window, WindowChange::Animation);
        }
        return TRUE;
    default:
        return 0;
    }
}
