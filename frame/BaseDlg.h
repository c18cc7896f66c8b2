#pragma once
// CBaseDlg: the wizard's frame dialog and the state the pages share: the communication manager,
// the controller's status, the chosen port and the flags of the connection step, and the payloads
// embedded in the library, with the tables that say which payload and version a controller takes.
// The frame hosts the five pages, shows one at a time and drives its buttons from one table.
#include "comm/ComManager.h"
#include "comm/PlcStatus.h"
#include "frame/ResourceIds.h"
#include "frame/WizardMessages.h"
#include "pages/ConnectDlg.h"
#include "pages/FinishDlg.h"
#include "pages/ModeChkDlg.h"
#include "pages/PreSetupDlg.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Dialog.h"
#include "platform/ui/Gdi.h"
#include "platform/ui/ImageList.h"
#include "transfer/VerupDlg.h"

#include <array>
#include <string>
#include <utility>

struct ButtonState;

class CBaseDlg : public CDialogEx
{
  public:
    static constexpr UINT IDD = IDD_BASE_DLG;

    // Loads the language library of `nLanguage` (0 to 9) from the program's folder; any other
    // index, or a library that cannot be loaded, is reported in a box and leaves the wizard
    // without its templates, so that its modal run ends at once.
    CBaseDlg(int nLanguage, CWnd* pParent = nullptr);
    ~CBaseDlg() override;

    // Loads the payloads from the library's own file and shows the first page; ends the wizard
    // with IDCANCEL when the file or a payload cannot be had.
    BOOL OnInitDialog() override;

    void OnBnClickedNext();
    void OnBnClickedBack();
    void OnBnClickedTop();
    // A page's step has ended: nonzero wParam moves on to the next page, 0 ends the wizard with
    // IDCANCEL. Both return 1.
    LRESULT OnModeChgEnd(WPARAM wParam, LPARAM lParam);
    LRESULT OnVersionUpEnd(WPARAM wParam, LPARAM lParam);

    // The step column: the pictures in their areas, the step names on the frame's background, the
    // current step's marker in its colour and the others in the button face.
    void OnPaint();
    HBRUSH OnCtlColor(CDC* pDC, CWnd* pWnd, UINT nCtlColor);

    void SetEnableBtnNext(BOOL bEnable);
    void SetEnableBtnBack(BOOL bEnable);
    // Cancel and the system menu's Close together.
    void SetEnableBtnCancel(BOOL bEnable);

    int GetLanguage() const { return m_nLanguage; }
    CComManager* GetComPortPtr() { return &m_ComManager; }
    stPlcStatus* GetPlcStatusPtr() { return &m_PlcStatus; }
    CString* GetVerInfoPtr() { return &m_strVerInfo; }
    CString* GetPortPtr() { return &m_strPort; }
    int GetBkupWLWR() const { return m_bBkupWLWR; }
    void SetBkupWLWR(int bBkupWLWR) { m_bBkupWLWR = bBkupWLWR; }
    // The file that keeps the saved link areas until they are back in the controller; empty when
    // none was written in this run.
    const std::string& GetBkupFile() const { return m_strBkupFile; }
    void SetBkupFile(std::string path) { m_strBkupFile = std::move(path); }
    int GetManClrCalcErr() const { return m_bManClrCalcErr; }
    void SetManClrCalcErr(int bManClrCalcErr) { m_bManClrCalcErr = bManClrCalcErr; }

    // The payloads, as loaded from the library's own resources; null until loaded.
    const void* GetFWUpdateDataPtr() const { return m_pFWUpdateData; }
    DWORD GetFWUpdateDataSize() const { return m_dwFWUpdateDataSize; }
    const void* GetV3FWUpdateDataPtr() const { return m_pV3FWUpdateData; }
    DWORD GetV3FWUpdateDataSize() const { return m_dwV3FWUpdateDataSize; }
    const void* GetLCFWUpdateDataPtr() const { return m_pLCFWUpdateData; }
    DWORD GetLCFWUpdateDataSize() const { return m_dwLCFWUpdateDataSize; }
    const void* GetWebFileDataPtr() const { return m_pWebFileData; }
    DWORD GetWebFileDataSize() const { return m_dwWebFileDataSize; }

    // The frame's icon list; its image 0 is the connection page's refresh icon.
    CImageList* GetIconImageListPtr() { return &m_imgIcon; }

    // The value with its four bytes in reverse order (the web archive's lengths are big-endian).
    static DWORD Convert(DWORD value);

    // The generation the controller takes, from the kind its status reads found:
    // "V3", "V4", "LC" or "UnKnown".
    CString GetTargetFWVerInfo();
    // The version that generation is brought to: "03.50", "04.40", "01.40", or empty.
    CString GetTargetFWVer();
    // The model name for the controller's model code, or "***".
    CString GetPLCSeriesName();
    // 1 when the controller's model carries a web server and takes the web content after its
    // firmware; 0 for any other model and for a code not in the model table.
    int GetPLCWebFlag();

    const MessageMap* GetMessageMap() const override;

  protected:
    void DoDataExchange(CDataExchange* dx) override;

    // Loads the four payloads from `module` in the order 8104, 8107, 8108, 8106; at the first that
    // fails (its loader has shown why) the rest are not loaded and the result is FALSE.
    BOOL LoadPayloads(HMODULE module);

    // Resource `id` of type "DAT" in `module`: its bytes, in place, or null after a message box.
    // `size` takes the resource's size once it is found, even if it then cannot be loaded.
    const void* LoadResData(HMODULE module, WORD id, DWORD& size);
    // The same for a firmware image or the web archive that must also pass its header check.
    const void* LoadFWUpdateData(HMODULE module, WORD id, DWORD& size);
    const void* LoadWebFileData(HMODULE module, WORD id, DWORD& size);

    HICON m_hIcon = nullptr;
    CImageList m_imgIcon;
    CButton m_btnNext;
    CButton m_btnBack;
    CButton m_btnTop;
    CButton m_btnCancel;
    CButton m_btnOK;
    CBrush m_brStepCurrent;
    CBrush m_brStepFinish;
    CBrush m_brStepOther;
    CImageList m_imgStep;
    CPreSetupDlg m_dlgPreSetup;
    CConnectDlg m_dlgConnect;
    CModeChkDlg m_dlgModeChk;
    CVerupDlg m_dlgVerup;
    CFinishDlg m_dlgFinish;
    int m_nCurPage = IDD_PRESETUP_DLG;
    int m_nLanguage;
    CComManager m_ComManager;
    stPlcStatus m_PlcStatus;
    CString m_strVerInfo;
    CString m_strPort;
    int m_bBkupWLWR = 0;
    std::string m_strBkupFile;
    const void* m_pFWUpdateData = nullptr;
    DWORD m_dwFWUpdateDataSize = 0;
    const void* m_pWebFileData = nullptr;
    DWORD m_dwWebFileDataSize = 0;
    int m_bManClrCalcErr = 0;
    const void* m_pV3FWUpdateData = nullptr;
    DWORD m_dwV3FWUpdateDataSize = 0;
    const void* m_pLCFWUpdateData = nullptr;
    DWORD m_dwLCFWUpdateDataSize = 0;

  private:
    // Resets the wizard state to that of a new run; the language, the payloads and the pages stay.
    void InitFlag();
    void LoadLanguageLibrary();
    // The marker brushes, the step images and the icon from the language library; released once,
    // when the frame goes.
    void CreateStepLook();
    void ReleaseStepLook();
    CBrush& MarkerBrush(int markerId);

    // Creates the five page windows, places them beside the step labels and hides them.
    void CreateChildDlg();
    void DispNextDlg();
    void DispPrevDlg();
    // Starts the pages over, on the preparation page.
    void DispTopDlg();
    // Hides the current page and shows `page` with its buttons, as Next and Back enter it.
    void EnterPage(int page);

    // Next on the connection page: the connection procedure, and input mode again when it fails.
    void ConnectOnNext();
    // Next on the version-up page: the controller's port found again, then the update.
    void StartVersionUpOnNext();

    struct WizardPage
    {
        int id; // the page id, which is also its template id
        CDialogEx* dialog;
    };
    // The pages in wizard order, and the page with id `page` (null for any other id).
    std::array<WizardPage, 5> Pages();
    CDialogEx* PageOf(int page);

    void ApplyPageButtons(int page);
    static void ApplyButtonState(CButton& button, const ButtonState& state);
    void EnableSystemClose(BOOL bEnable);
    LRESULT OnStepEnd(WPARAM wParam);

    // An exclamation box with OK, owned by the frame, with the caption every payload message has.
    void ShowPayloadMessage(UINT textId);
};
