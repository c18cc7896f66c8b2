#pragma once
// CBaseDlg: the wizard's frame dialog and the state the pages share: the communication manager,
// the controller's status, and the payloads embedded in the library, with the tables that say
// which payload and version a controller takes.
#include "comm/ComManager.h"
#include "comm/PlcStatus.h"
#include "platform/ui/Dialog.h"

class CBaseDlg : public CDialogEx
{
  public:
    static constexpr UINT IDD = 8500;

    CBaseDlg(int nLanguage, CWnd* pParent = nullptr);

    CComManager* GetComPortPtr() { return &m_ComManager; }
    stPlcStatus* GetPlcStatusPtr() { return &m_PlcStatus; }

    // The payloads, as loaded from the library's own resources; null until loaded.
    const void* GetFWUpdateDataPtr() const { return m_pFWUpdateData; }
    DWORD GetFWUpdateDataSize() const { return m_dwFWUpdateDataSize; }
    const void* GetV3FWUpdateDataPtr() const { return m_pV3FWUpdateData; }
    DWORD GetV3FWUpdateDataSize() const { return m_dwV3FWUpdateDataSize; }
    const void* GetLCFWUpdateDataPtr() const { return m_pLCFWUpdateData; }
    DWORD GetLCFWUpdateDataSize() const { return m_dwLCFWUpdateDataSize; }
    const void* GetWebFileDataPtr() const { return m_pWebFileData; }
    DWORD GetWebFileDataSize() const { return m_dwWebFileDataSize; }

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

  protected:
    // Loads the four payloads from `module` in the order 8104, 8107, 8108, 8106; at the first that
    // fails (its loader has shown why) the rest are not loaded and the result is FALSE.
    BOOL LoadPayloads(HMODULE module);

    // Resource `id` of type "DAT" in `module`: its bytes, in place, or null after a message box.
    // `size` takes the resource's size once it is found, even if it then cannot be loaded.
    const void* LoadResData(HMODULE module, WORD id, DWORD& size);
    // The same for a firmware image or the web archive that must also pass its header check.
    const void* LoadFWUpdateData(HMODULE module, WORD id, DWORD& size);
    const void* LoadWebFileData(HMODULE module, WORD id, DWORD& size);

    int m_nLanguage;
    CComManager m_ComManager;
    stPlcStatus m_PlcStatus;
    const void* m_pFWUpdateData = nullptr;
    DWORD m_dwFWUpdateDataSize = 0;
    const void* m_pWebFileData = nullptr;
    DWORD m_dwWebFileDataSize = 0;
    const void* m_pV3FWUpdateData = nullptr;
    DWORD m_dwV3FWUpdateDataSize = 0;
    const void* m_pLCFWUpdateData = nullptr;
    DWORD m_dwLCFWUpdateDataSize = 0;

  private:
    // An exclamation box with OK, owned by the frame, with the caption every payload message has.
    void ShowPayloadMessage(UINT textId);
};
