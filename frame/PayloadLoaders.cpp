// The frame's payloads: found in the library's own resources, checked, handed out in place.
#include "frame/BaseDlg.h"
#include "frame/PayloadChecks.h"
#include "payload/PayloadIds.h"
#include "platform/res/Module.h"
#include "platform/res/StringResource.h"
#include "platform/ui/MessageBox.h"

namespace
{

} // namespace

// Loads the V4, V3 and LC firmware images, then the web archive, and stops at the first that
// fails. Each loader has already shown its message, so the caller gets only FALSE; payloads loaded
// before the failure keep their pointers and sizes.
BOOL CBaseDlg::LoadPayloads(HMODULE module)
{
    m_pFWUpdateData = LoadFWUpdateData(module, kPayloadIdV4Image, m_dwFWUpdateDataSize);
    if (m_pFWUpdateData == nullptr)
    {
        return FALSE;
    }
    m_pV3FWUpdateData = LoadFWUpdateData(module, kPayloadIdV3Image, m_dwV3FWUpdateDataSize);
    if (m_pV3FWUpdateData == nullptr)
    {
        return FALSE;
    }
    m_pLCFWUpdateData = LoadFWUpdateData(module, kPayloadIdLCImage, m_dwLCFWUpdateDataSize);
    if (m_pLCFWUpdateData == nullptr)
    {
        return FALSE;
    }
    m_pWebFileData = LoadWebFileData(module, kPayloadIdWebArchive, m_dwWebFileDataSize);
    return m_pWebFileData != nullptr ? TRUE : FALSE;
}

// Returns the payload's locked bytes in place, with no copy, so they last while `module` stays
// loaded. `size` is written only once the resource is found.
const void* CBaseDlg::LoadResData(HMODULE module, WORD id, DWORD& size)
{
    const HRSRC resource = FindResourceW(module, MAKEINTRESOURCEW(id), kPayloadResourceType);
    if (resource == nullptr)
    {
        ShowPayloadMessage(IDS_PAYLOAD_NOT_FOUND);
        return nullptr;
    }
    size = SizeofResource(module, resource);
    const HGLOBAL loaded = LoadResource(module, resource);
    // LockResource is called only on a non-null handle. Both a failed load and a failed lock end
    // with the not-loaded message.
    const void* bytes = loaded != nullptr ? LockResource(loaded) : nullptr;
    if (bytes == nullptr)
    {
        ShowPayloadMessage(IDS_PAYLOAD_NOT_LOADED);
        return nullptr;
    }
    return bytes;
}

const void* CBaseDlg::LoadFWUpdateData(HMODULE module, WORD id, DWORD& size)
{
    const void* image = LoadResData(module, id, size);
    if (image == nullptr)
    {
        return nullptr;
    }
    // The size must match the header counts: counts 3 and 5 need 4 + 8 x 1024 = 8196 bytes.
    if (!IsFirmwareImageAccepted(static_cast<const unsigned char*>(image), size))
    {
        ShowPayloadMessage(IDS_PAYLOAD_MALFORMED);
        return nullptr;
    }
    return image;
}

const void* CBaseDlg::LoadWebFileData(HMODULE module, WORD id, DWORD& size)
{
    const void* archive = LoadResData(module, id, size);
    if (archive == nullptr)
    {
        return nullptr;
    }
    // Lengths 100 and 20 need exactly 132 bytes, and any archive over kWebArchiveMaxSize fails.
    if (!IsWebArchiveAccepted(static_cast<const unsigned char*>(archive), size))
    {
        ShowPayloadMessage(IDS_PAYLOAD_MALFORMED);
        return nullptr;
    }
    return archive;
}

// Same as ReverseByteOrder: 0x11223344 gives 0x44332211.
DWORD CBaseDlg::Convert(DWORD value)
{
    return ReverseByteOrder(value);
}

void CBaseDlg::ShowPayloadMessage(UINT textId)
{
    // Every payload message uses the version-up failure caption, with an exclamation icon and only
    // OK.
    ResourceMessageBox(GetSafeHwnd(), textId, LoadStringW(textId),
                       LoadStringW(IDS_VERUP_FAILED_CAPTION).c_str(), MB_ICONEXCLAMATION | MB_OK);
}
