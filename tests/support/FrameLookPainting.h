#pragma once
// For test dialogs that paint the way the wizard's frame does: the step images drawn into picture
// controls, labels on the dialog's own background, markers filled with a brush.
#include "platform/ui/Ui.h"

// Fills `images` with the 16 x 16 images of the strip bitmap `bitmapId`; white is transparent.
inline void LoadStepImages(CImageList& images, UINT bitmapId)
{
    images.Create(16, 16, ILC_COLOR32 | ILC_MASK, 0, 1);
    CBitmap strip;
    strip.LoadBitmap(bitmapId);
    images.Add(&strip, RGB(255, 255, 255));
}

// Draws the first image of `images` in the middle of `picture`.
inline void DrawStepImageCentred(CImageList& images, CWnd* picture)
{
    CRect area;
    picture->GetClientRect(&area);
    CDC* dc = picture->GetDC();
    images.Draw(dc, 0, CPoint((area.Width() - 16) / 2, (area.Height() - 16) / 2), ILD_NORMAL);
    picture->ReleaseDC(dc);
}

// From OnCtlColor: the control's text goes straight onto the dialog's background.
inline HBRUSH SeeThroughBrush(CDC* dc)
{
    dc->SetBkMode(TRANSPARENT);
    return static_cast<HBRUSH>(GetStockObject(NULL_BRUSH));
}

// From OnCtlColor: fills what the control shows with `brush`.
inline void FillWithBrush(CDC* dc, CBrush* brush)
{
    CBrush* old = dc->SelectObject(brush);
    CRect clip;
    dc->GetClipBox(&clip);
    dc->PatBlt(clip.left, clip.top, clip.Width(), clip.Height(), PATCOPY);
    dc->SelectObject(old);
}
