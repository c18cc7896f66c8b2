/*
 * Maps a window class name to the kind of control the model treats it as, comparing names without
 * regard to letter case. Any name that matches none of the known classes, an empty one included,
 * gives a plain Window.
 */
#include "platform/ui/WindowState.h"

#include "platform/res/WindowStyles.h"

#include <algorithm>
#include <cwctype>

namespace
{
// Window class names compare without regard to letter case.
bool SameClass(const std::wstring& a, const wchar_t* b)
{
    const std::wstring other(b);
    // The sizes are compared first because std::equal with three iterators reads as many
    // characters from other as a has, so a longer a would read past the end of other.
    return a.size() == other.size() && std::equal(a.begin(), a.end(), other.begin(),
                                                  [](wchar_t x, wchar_t y) {
                                                      return std::towlower(static_cast<wint_t>(x)) ==
                                                             std::towlower(static_cast<wint_t>(y));
                                                  });
}
} // namespace

WindowKind WindowKindOfClass(const std::wstring& className)
{
    if (SameClass(className, kClassButton))
        return WindowKind::Button;
    if (SameClass(className, kClassLink))
        return WindowKind::Link;
    if (SameClass(className, kClassComboBox))
        return WindowKind::ComboBox;
    if (SameClass(className, kClassStatic))
        return WindowKind::Static;
    if (SameClass(className, kClassProgress))
        return WindowKind::Progress;
    if (SameClass(className, kClassAnimate))
        return WindowKind::Animate;
    return WindowKind::Window;
}
