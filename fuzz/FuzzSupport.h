#pragma once
// What the reply fuzz targets share: the input as a received reply, and how a broken rule stops
// the run (FuzzRequire.h).
#include "comm/ComManager.h"
#include "fuzz/FuzzRequire.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <memory>

// A manager that holds `data` as the reply it has just received, cut to the size of its buffer.
inline std::unique_ptr<CComManager> ManagerHoldingReply(const std::uint8_t* data, std::size_t size)
{
    auto manager = std::make_unique<CComManager>();
    const std::size_t length = std::min(size, CComManager::kMaxReplyLength);
    std::memcpy(manager->m_szRecvBuf, data, length);
    manager->m_nRecvLen = static_cast<int>(length);
    return manager;
}
