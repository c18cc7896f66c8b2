// Construction of the communication manager.
#include "comm/ComManager.h"

#include <cstdlib>
#include <ctime>

CComManager::CComManager()
    : m_strPortPath(L"/dev/COM10"), m_hComm(kInvalidSerialHandle), m_szRecvBuf{}, m_nRecvLen(0),
      m_nPlcKind(0), m_pRomFile(nullptr), m_wWebBlockCount(0)
{
    // Seeds the generator of the random filler once per manager.
    std::srand(static_cast<unsigned>(std::time(nullptr)));
}
