/*
 * Keeps two process-wide flags in a function-local static, set and read only through these free
 * functions. Releasing the look clears only the themed flag and leaves button theming as it was.
 */
#include "platform/ui/VisualLook.h"

namespace
{
struct LookChoice
{
    bool themed = false;
    bool buttonTheming = false;
};

LookChoice& Choice()
{
    static LookChoice choice;
    return choice;
}
} // namespace

void SetThemedLookDefault()
{
    Choice().themed = true;
}

void EnableButtonTheming(BOOL enable)
{
    Choice().buttonTheming = enable != FALSE;
}

void ReleaseLook()
{
    Choice().themed = false;
}

bool IsThemedLookSet()
{
    return Choice().themed;
}

bool IsButtonThemingEnabled()
{
    return Choice().buttonTheming;
}
