// The frame's look: the step markers that show which page is current, the step names on the
// frame's own background, the step image in the picture areas between the names, and the icon
// that the connection page puts on its refresh button.
#include "frame/BaseDlg.h"

namespace
{

constexpr COLORREF kStepCurrentColour = RGB(166, 202, 240); // light blue: steps 1 to 4
constexpr COLORREF kStepFinishColour = RGB(255, 174, 201);  // pink: the finish step
constexpr COLORREF kMaskColour = RGB(255, 255, 255);

constexpr int kImageSize = 16;

// The page whose step marker `markerId` is: 8005 marks 8501, ..., 8009 marks 8505.
int PageOfMarker(int markerId)
{
    return IDD_PRESETUP_DLG + (markerId - IDC_STEP_MARKER_FIRST);
}

// Where an image of kImageSize goes to sit in the middle of `area`. The division rounds toward
// zero, so an area smaller than the image gets it at its corner.
CPoint CentredImageOrigin(const CRect& area)
{
    return CPoint((area.Width() - kImageSize) / 2, (area.Height() - kImageSize) / 2);
}

} // namespace

void CBaseDlg::CreateStepLook()
{
    m_brStepCurrent.CreateSolidBrush(kStepCurrentColour);
    m_brStepFinish.CreateSolidBrush(kStepFinishColour);
    m_brStepOther.CreateSysColorBrush(COLOR_BTNFACE);

    m_imgStep.Create(kImageSize, kImageSize, ILC_COLOR32 | ILC_MASK, 0, 1);
    CBitmap strip;
    strip.LoadBitmap(IDB_STEP_IMAGES);
    m_imgStep.Add(&strip, kMaskColour);
    strip.DeleteObject();

    m_hIcon = LoadIconW(nullptr, MAKEINTRESOURCEW(IDI_FRAME_ICON));
    m_imgIcon.Create(kImageSize, kImageSize, ILC_COLOR32 | ILC_MASK, 0, 1);
    m_imgIcon.Add(m_hIcon);
}

void CBaseDlg::ReleaseStepLook()
{
    m_imgStep.DeleteImageList();
    m_imgIcon.DeleteImageList();
    if (m_hIcon != nullptr)
        DestroyIcon(m_hIcon);
    m_hIcon = nullptr;
}

void CBaseDlg::OnPaint()
{
    CDialogEx::OnPaint();
    for (int id = IDC_STEP_PICTURE_FIRST; id <= IDC_STEP_PICTURE_LAST; ++id)
    {
        CWnd* picture = GetDlgItem(id);
        if (picture == nullptr)
            continue;
        CRect area;
        picture->GetClientRect(&area);
        CDC* dc = picture->GetDC();
        m_imgStep.Draw(dc, 0, CentredImageOrigin(area), ILD_NORMAL);
        picture->ReleaseDC(dc);
    }
}

HBRUSH CBaseDlg::OnCtlColor(CDC* pDC, CWnd* pWnd, UINT nCtlColor)
{
    HBRUSH base = CDialogEx::OnCtlColor(pDC, pWnd, nCtlColor);
    const int id = pWnd != nullptr ? pWnd->GetDlgCtrlID() : 0;
    if (nCtlColor != CTLCOLOR_STATIC || id < IDC_STEP_TEXT_FIRST || id > IDC_STEP_MARKER_LAST)
        return base;
    if (id <= IDC_STEP_TEXT_LAST)
    {
        // The step names lie on the frame's own background.
        pDC->SetBkMode(TRANSPARENT);
        return static_cast<HBRUSH>(GetStockObject(NULL_BRUSH));
    }
    CBrush* previous = pDC->SelectObject(&MarkerBrush(id));
    CRect clip;
    pDC->GetClipBox(&clip);
    pDC->PatBlt(clip.left, clip.top, clip.Width(), clip.Height(), PATCOPY);
    pDC->SelectObject(previous);
    return base;
}

CBrush& CBaseDlg::MarkerBrush(int markerId)
{
    if (PageOfMarker(markerId) != m_nCurPage)
        return m_brStepOther;
    return markerId == IDC_STEP_MARKER_LAST ? m_brStepFinish : m_brStepCurrent;
}
