// The frame's payloads: found in the library's own resources, checked, handed out in place.
#include "frame/BaseDlg.h"
#include "frame/PayloadChecks.h"
#include "payload/PayloadIds.h"
#include "platform/res/Module.h"
#include "platform/res/StringResource.h"

namespace
{

constexpr UINT kIdsPayloadCaption = 25014;
constexpr UINT kIdsPayloadNotFound = 25015;
constexpr UINT kIdsPayloadNotLoaded = 25016;
constexpr UINT kIdsPayloadMalformed = 25021;

} // namespace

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

const void* CBaseDlg::LoadResData(HMODULE module, WORD id, DWORD& size)
{
    const HRSRC resource = FindResourceW(module, MAKEINTRESOURCEW(id), kPayloadResourceType);
    if (resource == nullptr)
    {
        ShowPayloadMessage(kIdsPayloadNotFound);
        return nullptr;
    }
    size = SizeofResource(module, resource);
    const HGLOBAL loaded = LoadResource(module, resource);
    const void* bytes = loaded != nullptr ? LockResource(loaded) : nullptr;
    if (bytes == nullptr)
    {
        ShowPayloadMessage(kIdsPayloadNotLoaded);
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
    if (!IsFirmwareImageAccepted(static_cast<const unsigned char*>(image), size))
    {
        ShowPayloadMessage(kIdsPayloadMalformed);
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
    if (!IsWebArchiveAccepted(static_cast<const unsigned char*>(archive), size))
    {
        ShowPayloadMessage(kIdsPayloadMalformed);
        return nullptr;
    }
    return archive;
}

DWORD CBaseDlg::Convert(DWORD value)
{
    return ReverseByteOrder(value);
}

void CBaseDlg::ShowPayloadMessage(UINT textId)
{
    MessageBox(LoadStringW(textId).c_str(), LoadStringW(kIdsPayloadCaption).c_str(),
               MB_ICONEXCLAMATION | MB_OK);
}
